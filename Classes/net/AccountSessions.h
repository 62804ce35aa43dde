// The sessions of the two links that sign a player in. Their handlers and command tables are defined in
// Classes/replies/AccountReplies.cpp.
#pragma once

#include <client_account.pb.h>
#include <client_gate.pb.h>
#include <common.pb.h>

#include <chrono>

#include "Classes/net/EventDispatcher.h"
#include "Classes/net/SessionBase.h"

// Declared ahead because session and dispatcher name each other: the session has its table as
// `Dispatcher`, and the table takes the session as a template argument.
class AccountPyEventDispatcher;
class AccountEventDispatcher;

// The channel log-on server.
class AccountPySession final : public SessionBase {
public:
    using Dispatcher = AccountPyEventDispatcher;
    static constexpr std::chrono::seconds update_period{15};

    using SessionBase::SessionBase;

    void error(const common::Fail& fail);
    // Gets the body unparsed, as a view; copy whatever has to outlast the call.
    void login(std::string_view body);
};

class AccountPyEventDispatcher final : public EventDispatcher<AccountPySession, GateCommand> {
public:
    static const AccountPyEventDispatcher* instance();

private:
    // Private, so that code outside gets the table through instance(), as a const object. It holds
    // no session: `call` is handed the one to act on.
    AccountPyEventDispatcher();
};

// The account server.
class AccountSession final : public SessionBase {
public:
    using Dispatcher = AccountEventDispatcher;
    static constexpr std::chrono::seconds update_period{15};

    using SessionBase::SessionBase;

    void error(const common::Fail& fail);
    // Without a parameter, the handler runs whatever the body holds, even if it is empty.
    void login();
    void create_account();
    void server_info(std::string_view body);
    void chose_server(const client_account::ChoseCameServerACK& ack);
};

class AccountEventDispatcher final : public EventDispatcher<AccountSession, AccountCommand> {
public:
    static const AccountEventDispatcher* instance();

private:
    AccountEventDispatcher();
};
