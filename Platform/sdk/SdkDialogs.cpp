#include "Platform/sdk/SdkDialogs.h"

#include "Engine/io/Settings.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"

namespace varogamesdk {
namespace {

constexpr std::string_view last_account_key = "sdk_account";
constexpr std::string_view session_prefix = "desktop:";
constexpr std::size_t session_id_capacity = 256;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

using namespace engine;

bool SignInDialog::init() {
    load(layout);
    _account = &get<TextField>("sdk_account");
    _password = &get<TextField>("sdk_password");
    _use_game_account = &get<CheckBox>("sdk_game_account");

    // The layout holds the name that a first-time player is offered.
    _account->set_text(Settings::instance().get_string(last_account_key, _account->text()));
    for (TextField* field : {_account, _password}) field->on_return([this] { _sign_in(); });
    get<Widget>("sdk_sign_in").on_click([this] { _sign_in(); });
    close_on("sdk_close", [this] { _done(std::nullopt); });

    get<Text>("sdk_game_account_title").set_text("Use a " + _game_account_title + " account");
    _use_game_account->set_visible(_check != nullptr);
    _use_game_account->on_toggle([this](bool checked) { _show_password(checked); });
    return true;
}

void SignInDialog::_show_password(bool shown) {
    Director::instance().keyboard().set_focus(nullptr);
    _password->set_visible(shown);
    get("sdk_hint").set_visible(!shown);
    _complain({});
}

void SignInDialog::_sign_in() {
    const std::string account = trimmed(_account->text());
    if (account.empty()) return _complain("sdk_no_name");
    const std::string session_id =
        _use_game_account->is_checked() ? _game_session_id(account) : concat(session_prefix, account);
    if (session_id.empty()) return _complain("sdk_refused");

    Settings::instance().set_string(last_account_key, account);
    remove();
    _done(SignIn{account, session_id});
}

std::string SignInDialog::_game_session_id(const std::string& account) const {
    std::array<char, session_id_capacity> session_id{};
    if (_check(account.c_str(), _password->text().c_str(), session_id) != result::success) return {};
    return {session_id.begin(), std::ranges::find(session_id, '\0')};
}

void SignInDialog::_complain(std::string_view complaint) {
    for (const auto& text : get("sdk_complaints").children()) text->set_visible(text->name() == complaint);
}

bool ExitDialog::init() {
    load("platform/exit.ExportJson");
    close_on("sdk_exit", [this] { _chosen(true); });
    close_on("sdk_stay", [this] { _chosen(false); });
    return true;
}

}  // namespace varogamesdk
