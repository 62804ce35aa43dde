// The command tables and handlers of the channel log-on server and the account server.
#include "Classes/net/AccountSessions.h"
#include "Classes/replies/FailTip.h"

const AccountPyEventDispatcher* AccountPyEventDispatcher::instance() {
    static const AccountPyEventDispatcher table;
    return &table;
}

AccountPyEventDispatcher::AccountPyEventDispatcher() : EventDispatcher("ACCOUNTPYEVENTDISPATCHER_H_") {
    on(GateCommand::fail, &AccountPySession::error);
    on(GateCommand::login, &AccountPySession::login);
}

void AccountPySession::error(const common::Fail& fail) {
    show_fail_tip(fail);
}

void AccountPySession::login(std::string_view body) {
    engine::log::debug("AccountPySession1");
    client_gate::AccountInfo account;
    if (!PackageGen::parse(account, body)) return;
    engine::log::debug("AccountPySession2");
}

const AccountEventDispatcher* AccountEventDispatcher::instance() {
    static const AccountEventDispatcher table;
    return &table;
}

AccountEventDispatcher::AccountEventDispatcher() : EventDispatcher("ACCOUNTEVENTDISPATCHER_H_") {
    on(AccountCommand::fail, &AccountSession::error);
    on(AccountCommand::log_on, &AccountSession::login);
    on(AccountCommand::create_account, &AccountSession::create_account);
    on(AccountCommand::server_list, &AccountSession::server_info);
    on(AccountCommand::choose_server, &AccountSession::chose_server);
}

void AccountSession::error(const common::Fail& fail) {
    show_fail_tip(fail);
}

void AccountSession::login() {}

void AccountSession::create_account() {}

void AccountSession::server_info(std::string_view) {}

void AccountSession::chose_server(const client_account::ChoseCameServerACK&) {}
