// The distribution channel's SDK, as the desktop has it: accounts are names on this machine, without a
// password. Every answer comes on the main thread in a later frame, after any pending scene switch.
#pragma once

#include <span>
#include <string>

namespace varogamesdk {

namespace result {
enum : int {
    success = 0,
    not_initialised = -10,
    not_logged_in = -11,
    init_failed = -100,
    game_user_refused = -201,
    login_closed = -600,
    menu_opened = -700,
    menu_closed = -701,
    exit_confirmed = -702,
    exit_declined = -703,
};
}

using Callback = void (*)(int code, const char* message);
// Checks an account of the game's own. To accept, it writes a zero-terminated session id and answers success.
using GameUserCheck = int (*)(const char* user, const char* password, std::span<char> session_id);

class CVaroGameSdk {
public:
    CVaroGameSdk() = delete;

    // A desktop has one log and no orientation, and bills nobody: these settings are only noted in the
    // call record, like those of initSDK other than `enable_logout`.
    static void setLogLevel(int level);
    static void setOrientation(int orientation);

    static void setLogoutCallback(Callback callback);
    // Fails if the SDK's dialogs are not installed.
    static void initSDK(bool debug_mode, int log_level, int cp_id, int game_id, int server_id,
                        const std::string& server_name, bool enable_pay_history, bool enable_logout,
                        Callback callback);

    // Shows the sign-in dialog. With `enable_game_account` it also offers the game's own accounts.
    static void login(bool enable_game_account, const std::string& game_account_title, Callback callback,
                      GameUserCheck check);
    // Empty while nobody is signed in.
    static std::string getSid();

    // The button lasts until the log-out. The place asked for is a phone's; here the button starts at the
    // left edge, where it covers nothing, and stays where the player drags it.
    static void createFloatButton(Callback callback);
    static void showFloatButton(float x, float y, bool visible);

    // Shows the exit confirmation, or declines the one that is showing: the back key does both.
    static void exitSDK(Callback callback);

    // The role of "loginGameRole" is shown in the float button's menu.
    static void submitExtendData(const std::string& key, const std::string& json);
};

}  // namespace varogamesdk
