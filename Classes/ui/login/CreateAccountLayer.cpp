/*
 * Lets the player type an account name and a password and sends them to the account server as a
 * new account. Both fields start with what AccountInfo holds. The answer goes to LoginUI, which
 * reads the two fields from this dialog and then closes it.
 */
#include "Classes/ui/login/CreateAccountLayer.h"

#include "Classes/data/Localization.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/net/NetEngine.h"
#include "Classes/ui/login/SignInSteps.h"

namespace {

constexpr std::size_t longest_account_name = 20;
constexpr std::size_t longest_password = 15;

}  // namespace

bool CreateAccountLayer::init() {
    Widget& root = add_layout("scene/login_ui/create_account_ui.ExportJson");
    on_tap(root.get<Button>("Button_creat_account"), &CreateAccountLayer::create_account_ok_button_click,
           Feedback::press_and_sound);

    // The limits are for typing: the channel's own name and id may be longer.
    const AccountInfo& account = *AccountInfo::instance();
    const Localization& texts = *Localization::instance();
    _account = &root.get<TextField>("account").set_text(account.account_name);
    _account->set_max_length(longest_account_name).set_placeholder(texts.account_name_placeholder);
    _password = &root.get<TextField>("password").set_text(account.password);
    _password->set_max_length(longest_password).set_placeholder(texts.account_pw_placeholder);
    return true;
}

void CreateAccountLayer::create_account_ok_button_click() {
    const AccountInfo& account = *AccountInfo::instance();
    // An unchanged pair is the account already in use, so there is nothing to create.
    if (account_name() == account.account_name && password() == account.password) return close();
    // The dialog stays open after sending, since create_account_msg_arrive still has to read its
    // text.
    if (NetEngine::instance()->connect_account_server()) sign_in::create_account(account_name(), password());
}
