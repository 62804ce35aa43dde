#include "Platform/sdk/VaroGameSdk.h"

#include <nlohmann/json.hpp>

#include "Engine/io/Files.h"
#include "Platform/CallRecord.h"
#include "Platform/sdk/FloatButton.h"
#include "Platform/sdk/SdkDialogs.h"

namespace varogamesdk {
namespace {

using platform::CallRecord;
using platform::find_on_overlay;
using platform::remove_from_overlay;
using platform::show_on_overlay;

struct State {
    bool initialised = false;
    bool logout_enabled = false;
    Callback logout_callback = nullptr;
    SignIn signed_in;
    std::string role;
};

State& state() {
    static State the_state;
    return the_state;
}

void answer(Callback callback, int code, const char* message) {
    if (callback) engine::Director::instance().post([=] { callback(code, message); });
}

void log_out() {
    state().signed_in = {};
    state().role.clear();
    remove_from_overlay<FloatButton>();
    answer(state().logout_callback, result::success, "logged out");
}

void open_menu(Callback callback) {
    const auto closed = [callback] { answer(callback, result::menu_closed, "menu closed"); };
    const FloatMenu::Content content{state().signed_in.account, state().role, state().logout_enabled};
    if (show_on_overlay<FloatMenu>(content, closed, log_out))
        answer(callback, result::menu_opened, "menu opened");
}

std::string describe_role(const std::string& text) {
    try {
        const auto role = nlohmann::json::parse(text);
        const auto field = [&role](const char* key) { return role.at(key).get<std::string>(); };
        return field("roleName") + ", level " + field("roleLevel") + ", " + field("zoneName");
    } catch (const nlohmann::json::exception& failure) {
        engine::log::warning("the channel cannot read the role data: ", failure.what());
        return {};
    }
}

}  // namespace

void CVaroGameSdk::setLogLevel(int level) {
    CallRecord::note("CVaroGameSdk.setLogLevel", level);
}

void CVaroGameSdk::setOrientation(int orientation) {
    CallRecord::note("CVaroGameSdk.setOrientation", orientation);
}

void CVaroGameSdk::setLogoutCallback(Callback callback) {
    state().logout_callback = callback;
}

void CVaroGameSdk::initSDK(bool debug_mode, int log_level, int cp_id, int game_id, int server_id,
                           const std::string& server_name, bool enable_pay_history, bool enable_logout,
                           Callback callback) {
    CallRecord::note("CVaroGameSdk.initSDK", debug_mode, log_level, cp_id, game_id, server_id, server_name,
                     enable_pay_history, enable_logout);
    if (!engine::Files::instance().exists(SignInDialog::layout)) {
        engine::log::error("the channel cannot start without ", SignInDialog::layout);
        return answer(callback, result::init_failed, "the sign-in dialog is not installed");
    }
    state().initialised = true;
    state().logout_enabled = enable_logout;
    answer(callback, result::success, "ready");
}

void CVaroGameSdk::login(bool enable_game_account, const std::string& game_account_title, Callback callback,
                         GameUserCheck check) {
    CallRecord::note("CVaroGameSdk.login", enable_game_account, game_account_title);
    if (!state().initialised) return answer(callback, result::not_initialised, "not initialised");

    const auto done = [callback](std::optional<SignIn> sign_in) {
        if (!sign_in) return answer(callback, result::login_closed, "sign-in closed");
        state().signed_in = std::move(*sign_in);
        state().role.clear();
        answer(callback, result::success, "signed in");
    };
    remove_from_overlay<SignInDialog>();
    if (!show_on_overlay<SignInDialog>(game_account_title, enable_game_account ? check : nullptr, done)) {
        answer(callback, result::init_failed, "the sign-in dialog cannot be shown");
    }
}

std::string CVaroGameSdk::getSid() {
    return state().signed_in.session_id;
}

void CVaroGameSdk::createFloatButton(Callback callback) {
    if (getSid().empty()) return answer(callback, result::not_logged_in, "not signed in");
    remove_from_overlay<FloatButton>();
    if (auto* button = show_on_overlay<FloatButton>([callback] { open_menu(callback); }))
        button->set_visible(false);
}

void CVaroGameSdk::showFloatButton(float x, float y, bool visible) {
    CallRecord::note("CVaroGameSdk.showFloatButton", x, y, visible);
    if (auto* button = find_on_overlay<FloatButton>()) button->set_visible(visible);
}

void CVaroGameSdk::exitSDK(Callback callback) {
    CallRecord::note("CVaroGameSdk.exitSDK");
    const auto chosen = [callback](bool leave) {
        answer(callback, leave ? result::exit_confirmed : result::exit_declined, leave ? "exit" : "continue");
    };
    if (auto* showing = find_on_overlay<ExitDialog>()) {
        showing->remove();
        chosen(false);
    } else {
        show_on_overlay<ExitDialog>(chosen);
    }
}

void CVaroGameSdk::submitExtendData(const std::string& key, const std::string& json) {
    CallRecord::note("CVaroGameSdk.submitExtendData", key, json);
    if (key == "loginGameRole") state().role = describe_role(json);
}

}  // namespace varogamesdk
