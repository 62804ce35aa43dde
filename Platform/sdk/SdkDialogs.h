// The channel's dialogs: signing in, and leaving the game.
#pragma once

#include "Platform/Overlay.h"
#include "Platform/sdk/VaroGameSdk.h"

namespace engine {
class CheckBox;
class TextField;
}  // namespace engine

namespace varogamesdk {

struct SignIn {
    std::string account;
    std::string session_id;
};

class SignInDialog : public platform::Dialog {
public:
    static constexpr auto place = platform::OverlayPlace::sign_in;
    static constexpr std::string_view layout = "platform/sign_in.ExportJson";

    // Gets nothing if the player closed the dialog.
    using Done = std::function<void(std::optional<SignIn>)>;

    // Without a check, the game's own accounts are not offered.
    SignInDialog(std::string game_account_title, GameUserCheck check, Done done)
        : _game_account_title(std::move(game_account_title)), _check(check), _done(std::move(done)) {}
    bool init() override;

private:
    void _show_password(bool shown);
    void _sign_in();
    // Empty if the game refuses the account.
    std::string _game_session_id(const std::string& account) const;
    void _complain(std::string_view complaint);

    std::string _game_account_title;
    GameUserCheck _check;
    Done _done;
    engine::TextField* _account = nullptr;
    engine::TextField* _password = nullptr;
    engine::CheckBox* _use_game_account = nullptr;
};

class ExitDialog : public platform::Dialog {
public:
    static constexpr auto place = platform::OverlayPlace::exit;

    explicit ExitDialog(std::function<void(bool leave)> chosen) : _chosen(std::move(chosen)) {}
    bool init() override;

private:
    std::function<void(bool)> _chosen;
};

}  // namespace varogamesdk
