// The command tables and handlers of the channel log-on server and the account server.
#include "Classes/net/AccountSessions.h"
#include "Classes/replies/FailTip.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/ReconnectLayer.h"
#include "Classes/ui/login/RunningScreen.h"

// Built at the first call and kept until the process ends, so links opened later use the same
// table.
const AccountPyEventDispatcher* AccountPyEventDispatcher::instance() {
    static const AccountPyEventDispatcher table;
    return &table;
}

AccountPyEventDispatcher::AccountPyEventDispatcher() : EventDispatcher("ACCOUNTPYEVENTDISPATCHER_H_") {
    on(GateCommand::fail, &AccountPySession::error);
    on(GateCommand::login, &AccountPySession::login);
}

// Shows the tip and leaves the login screen untold, unlike AccountSession::error.
void AccountPySession::error(const common::Fail& fail) {
    show_fail_tip(fail);
}

// Takes the raw body and parses it here. An empty or incomplete one ends the log-on step without a
// word to the screen. On success the screen goes on to the account server with the name and id
// received.
void AccountPySession::login(std::string_view body) {
    engine::log::debug("AccountPySession1");
    client_gate::AccountInfo account;
    if (!PackageGen::parse(account, body)) return;
    engine::log::debug("AccountPySession2");
    if (auto* const screen = running_screen<LoginUI>()) {
        engine::log::debug("AccountPySession3");
        screen->login_on_account_server(account.name(), account.id());
    }
}

const AccountEventDispatcher* AccountEventDispatcher::instance() {
    static const AccountEventDispatcher table;
    return &table;
}

// server_list and log_on's neighbours differ in what they take: some handlers get a parsed
// message, some the raw body and some nothing. The member function's signature shows which.
AccountEventDispatcher::AccountEventDispatcher() : EventDispatcher("ACCOUNTEVENTDISPATCHER_H_") {
    on(AccountCommand::fail, &AccountSession::error);
    on(AccountCommand::log_on, &AccountSession::login);
    on(AccountCommand::create_account, &AccountSession::create_account);
    on(AccountCommand::server_list, &AccountSession::server_info);
    on(AccountCommand::choose_server, &AccountSession::chose_server);
}

// The tip appears on whatever screen is running; the login screen is told as well, because one of
// its steps was waiting for this answer.
void AccountSession::error(const common::Fail& fail) {
    show_fail_tip(fail);
    if (auto* const screen = running_screen<LoginUI>()) screen->account_step_refused();
}

// As in the handlers below, a reply that arrives after the login screen has gone is dropped.
void AccountSession::login() {
    if (auto* const screen = running_screen<LoginUI>()) screen->account_login_msg_arrive();
}

void AccountSession::create_account() {
    if (auto* const screen = running_screen<LoginUI>()) screen->create_account_msg_arrive();
}

// Hands the body on unparsed. It is a view and not a copy, so the screen must take what it needs
// before it returns.
void AccountSession::server_info(std::string_view body) {
    if (auto* const screen = running_screen<LoginUI>()) screen->server_info_msg_arrive(body);
}

// Two places can wait for this answer: the login screen on the way in, and the reconnect dialog
// over the hub. The login screen comes first; if neither is there, the answer is dropped.
void AccountSession::chose_server(const client_account::ChoseCameServerACK& ack) {
    if (auto* const screen = running_screen<LoginUI>()) return screen->chose_server_msg_arrive(ack);
    if (!MainUI::this_layer) return;
    if (auto* const dialog = MainUI::this_layer->child<ReconnectLayer>(hub_tag::reconnect))
        dialog->connect_game_server(ack);
}
