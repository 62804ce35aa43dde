/*
 * Takes a client through the two log-ons that come before the game server. A ChannelSession turns
 * a session id into an account name and the id derived from it; the client sends that id as its
 * password to an AccountSession, which creates the account or checks the log-on, lists the servers
 * and hands out a code. The codes live in Accounts, shared by the sessions of all links, until
 * they are redeemed. Within an AccountSession, the server list and the choice of a server need an
 * earlier log-on on the same link.
 */
#include "Sandbox/services/Accounts.h"

#include <client_account.pb.h>
#include <client_gate.pb.h>

#include "Sandbox/Refusal.h"
#include "Sandbox/Text.h"
#include "Sandbox/net/FrameSession.h"
#include "Sandbox/services/Secrets.h"
#include "Shared/Frame.h"

namespace sandbox {
namespace {

constexpr std::string_view session_prefix = "desktop:";
constexpr int longest_account_name = 64;
constexpr int longest_password = 64;
// They all lead into the one world, so a player finds the role whichever the client picks. Ids count from 1.
constexpr std::array server_names = {"Crane Gate", "Lantern Peak", "Jade Harbor", "Cloud Sea"};

class ChannelSession : public FrameSession {
public:
    ChannelSession(Link& link, const World& world) : FrameSession(link), _world(world) {}

private:
    void handle(std::uint16_t command, std::string_view body) override {
        require(GateCommand{command} == GateCommand::login);
        const std::string session_id = parsed<client_gate::Login>(body).id();
        require(session_id.starts_with(session_prefix), Fail::incorrect_password_or_accountname);
        // From "desktop:crane" this leaves "crane". The length limit below applies to that
        // remainder and not to the prefix.
        const std::string name = session_id.substr(session_prefix.size());
        require(is_line(name, longest_account_name), Fail::incorrect_account_name_length);

        client_gate::AccountInfo account;
        account.set_name(name);
        // The same name gives the same id each time, so a returning client matches the hash stored
        // when its account was created.
        account.set_id(channel_account_id(name, _world.realm().channel_key()));
        link().write(frame_of(GateCommand::login, account));
    }

    const World& _world;
};

class AccountSession : public FrameSession {
public:
    AccountSession(Link& link, World& world, Accounts& accounts, std::uint16_t game_port)
        : FrameSession(link), _world(world), _accounts(accounts), _game_port(game_port) {}

private:
    void handle(std::uint16_t command, std::string_view body) override {
        switch (AccountCommand{command}) {
            case AccountCommand::create_account: return _create(parsed<client_account::CreateAccount>(body));
            case AccountCommand::log_on: return _log_on(parsed<client_account::AccountLogOn>(body));
            case AccountCommand::server_list: return _list_servers();
            case AccountCommand::choose_server: return _choose(parsed<client_account::ChoseGameServer>(body));
            default: refuse(Fail::no_reason);
        }
    }

    // A new install asks to create the account that it already has, and must get in.
    void _create(const client_account::CreateAccount& request) {
        const std::string& name = request.account_name();
        require(is_line(name, longest_account_name), Fail::incorrect_account_name_length);
        require(is_line(request.password(), longest_password), Fail::incorrect_account_password_length);
        // An existing account with the right password gets the same answer as a new one, and
        // nothing is written. Neither branch sets _name, so the client still has to log on.
        if (_world.accounts.find(name))
            require(_is_password(name, request.password()), Fail::account_already_exist);
        else
            _world.transact(
                [&] { _world.accounts.edit(name).set_password_hash(hash_password(request.password())); });
        link().write(encode_frame(AccountCommand::create_account));
    }

    void _log_on(const client_account::AccountLogOn& request) {
        // A failed attempt leaves the link logged off, even if an earlier one had succeeded.
        _name.reset();
        require(_is_password(request.account_name(), request.password()),
                Fail::incorrect_password_or_accountname);
        _name = request.account_name();
        link().write(encode_frame(AccountCommand::log_on));
    }

    void _list_servers() {
        require(_name.has_value());
        // The account is there, because _name is set only after a password matched. If it has no
        // role yet, this is null and the servers are listed without one.
        const saved::Role* role = _world.roles.find(_world.accounts.find(*_name)->role_id());
        client_account::AllGameServerInfo list;
        for (const char* name : server_names) {
            auto& server = *list.add_infos();
            // The entry has already been added, so the size is its own number, from 1 to 4.
            server.set_serverid(list.infos_size());
            server.set_name(name);
            // Loopback: the client looks for the game server on its own machine.
            server.set_ip("127.0.0.1");
            server.set_port(_game_port);
            server.set_onlinecount(static_cast<int>(_world.online.size()));
            server.set_maintainendtime(0);
            server.set_available(true);
            if (!role) continue;
            auto& brief = *server.add_infos();
            brief.set_id(role->info().id());
            brief.set_name(role->info().name());
            brief.set_faceid(role->info().mainchessid());
        }
        link().write(frame_of(AccountCommand::server_list, list));
    }

    void _choose(const client_account::ChoseGameServer& request) {
        require(_name.has_value());
        // Only the range matters. The choice is not kept, since the code is issued for the account
        // and not for a server.
        require(request.serverid() >= 1 && request.serverid() <= std::ssize(server_names),
                Fail::game_server_not_online);
        client_account::ChoseCameServerACK answer;
        answer.set_code(_accounts.issue_code(*_name));
        link().write(frame_of(AccountCommand::choose_server, answer));
    }

    bool _is_password(const std::string& name, const std::string& password) const {
        const saved::Account* account = _world.accounts.find(name);
        // An unknown name and a wrong password both give false, so the log-on answers them alike.
        // The length is checked before the costlier hashing.
        return account && is_line(password, longest_password) &&
               password_matches(password, account->password_hash());
    }

    World& _world;
    Accounts& _accounts;
    std::uint16_t _game_port;
    std::optional<std::string> _name;  // once logged on
};

}  // namespace

// Sessions keep a reference to the world, and account sessions one to this object too, so both
// must outlive them.
std::unique_ptr<Session> Accounts::open_channel_session(Link& link) {
    return std::make_unique<ChannelSession>(link, _world);
}

std::unique_ptr<Session> Accounts::open_account_session(Link& link, std::uint16_t game_port) {
    return std::make_unique<AccountSession>(link, _world, *this, game_port);
}

// random_token runs at every call, but try_emplace drops its result while an earlier code still
// waits to be redeemed.
std::string Accounts::issue_code(const std::string& account) {
    // An unused code stands: a client that asks twice in a row logs on with the first answer.
    return _codes.try_emplace(account, random_token()).first->second;
}

bool Accounts::redeem_code(const std::string& account, const std::string& code) {
    const auto found = _codes.find(account);
    // A wrong code leaves the issued one in place; the right one is erased, so sending it again
    // fails.
    if (found == _codes.end() || found->second != code) return false;
    _codes.erase(found);
    return true;
}

}  // namespace sandbox
