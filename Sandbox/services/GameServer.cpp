/*
 * Serves the game links and maintains the world's online map, from role ids to the links that play
 * them. A GameSession goes through log-on with a redeemed code, then through role creation or role
 * log-on, which enters the role in that map; the other commands need that entry before they reach
 * the command table. Creation and role log-on change the world inside a transaction and answer
 * once it has returned. Optional hooks can answer a command themselves, cut the link after a
 * command is carried out, or watch the frames pass in both directions.
 */
#include "Sandbox/services/GameServer.h"

#include "Sandbox/rules/Calendar.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Roles.h"
#include "Sandbox/seed/Seed.h"
#include "Shared/Frame.h"

namespace sandbox {
namespace {

// The command numbers of whole frames, one after another, as far as the bytes go.
class FrameCounter {
public:
    explicit FrameCounter(std::function<void(std::uint16_t)> heard) : _heard(std::move(heard)) {}

    // Works byte by byte, so a header may be split over several calls. A command is reported as
    // soon as its header is full, before the body has come. A body length of 3 then skips the next
    // three bytes, and 0 lets a new header begin at once.
    void read(std::string_view bytes) {
        for (char byte : bytes) {
            if (_skip > 0) {
                --_skip;
                continue;
            }
            _header.push_back(byte);
            if (_header.size() < FrameHeader::size) continue;
            const auto header = FrameHeader::decode(
                std::span<const char, FrameHeader::size>(_header.data(), FrameHeader::size));
            _heard(header.command);
            _skip = header.body_length;
            _header.clear();
        }
    }

private:
    std::function<void(std::uint16_t)> _heard;
    std::string _header;
    std::size_t _skip = 0;
};

// Tells the watcher of every frame that passes, either way.
class WatchedSession : public Session, private Link {
public:
    WatchedSession(Link& link, const GameServer::Watch& watch)
        : _link(link),
          _received([watch](std::uint16_t command) { watch(command, false); }),
          _sent([watch](std::uint16_t command) { watch(command, true); }) {}

    // Separate from the constructor because the inner session needs link() first. It has to be
    // called before the first receive, which hands its bytes to _inner.
    void serve(std::unique_ptr<Session> inner) { _inner = std::move(inner); }
    Link& link() { return *this; }

    void receive(std::string_view bytes) override {
        // Counted first, so the watcher hears of a request before the answers that it brings
        // about.
        _received.read(bytes);
        _inner->receive(bytes);
    }

private:
    void write(std::string_view bytes) override {
        _sent.read(bytes);
        _link.write(bytes);
    }
    void close() override { _link.close(); }

    Link& _link;
    FrameCounter _received, _sent;
    // Declared last and so destroyed first: a GameSession still compares and uses its link while
    // it is being destroyed.
    std::unique_ptr<Session> _inner;
};

}  // namespace

class GameServer::GameSession : public FrameSession {
public:
    GameSession(Link& link, GameServer& server)
        : FrameSession(link), _server(server), _world(server._world) {}
    ~GameSession() override { _leave(); }

private:
    void handle(std::uint16_t number, std::string_view body) override {
        const GameCommand command{number};
        // An intercepted command gets the hook's frame as its answer and goes no further. This
        // comes before any check, so it works even without a log-on.
        if (const auto answer = _server._intercept ? _server._intercept(command, body) : std::nullopt)
            return link().write(*answer);
        switch (command) {
            case GameCommand::log_on:
            case GameCommand::create_role:
            case GameCommand::role_log_on:
                if (_server._cut_before_answer && _server._cut_before_answer(command))
                    return _come_in_and_cut(command, body);
                return _come_in(command, body);
            default:
                require(_plays_role());
                // Brings the online roles up to the present first, so that the command does not
                // act on a state the clock has overtaken.
                _server.follow_clock();
                if (_server._cut_before_answer && _server._cut_before_answer(command))
                    return _serve_and_cut(command, body);
                _server._commands.serve(_world, _role_id, command, body);
        }
    }

    void _serve_and_cut(GameCommand command, std::string_view body) {
        class Lost : public Link {
            void write(std::string_view) override {}
            void close() override {}
        } lost;
        // While the command runs, whatever is written to this role's link is dropped, but the
        // command's changes are made as usual.
        _world.online[_role_id] = &lost;
        try {
            _server._commands.serve(_world, _role_id, command, body);
        } catch (const Refusal&) {
            // Lost with the rest.
        }
        // Erased directly, since _leave would find `lost` in the entry instead of this link and
        // let it stand. The entry must go before `lost` itself does.
        _world.online.erase(_role_id);
        _role_id.clear();
        link().close();
    }

    void _come_in(GameCommand command, std::string_view body) {
        switch (command) {
            case GameCommand::log_on: return _log_on(parsed<client_game::LogOn>(body));
            case GameCommand::create_role: return _create_role(parsed<client_game::CreateRole>(body));
            // Only the three commands of the way in are passed here, so what remains is
            // role_log_on.
            default: return _role_log_on(parsed<client_game::RoleLogOn>(body));
        }
    }

    // A step of the way in is carried out, and the link fails before its answer leaves.
    void _come_in_and_cut(GameCommand command, std::string_view body) {
        _answer_lost = true;
        try {
            _come_in(command, body);
        } catch (const Refusal&) {
            // Lost with the rest.
        }
        // The step may have put the role online before the cut, so it is taken off again.
        _leave();
        _role_id.clear();
        link().close();
    }

    void _answer(std::string_view frame) {
        if (!_answer_lost) link().write(frame);
    }

    void _log_on(const client_game::LogOn& request) {
        require(_server._accounts.redeem_code(request.accountname(), request.validatecode()),
                Fail::incorrect_password_or_accountname);
        // Comes after the code is accepted, so a refused log-on leaves the current role in play.
        // _role_id keeps its value, but _plays_role no longer finds an entry, and game commands
        // are refused until a role is entered again.
        _leave();
        _account = request.accountname();
        _answer(encode_frame(GameCommand::log_on));
    }

    void _create_role(const client_game::CreateRole& request) {
        require(!required(_world.accounts.find(_account)).has_role_id());
        RoleInfo info;
        // The role, its welcome and the account's tie to it share one transaction, so that they
        // stand or fall together. `info` carries the result out, to be sent afterwards.
        _world.transact([&] {
            Role role = create_role(_world, request.name(), request.mainchessid());
            welcome(role);
            _world.accounts.edit(_account).set_role_id(role.id());
            info = presented(role);
        });
        _enter(GameCommand::create_role, info);
    }

    void _role_log_on(const client_game::RoleLogOn& request) {
        const saved::Account& account = required(_world.accounts.find(_account));
        require(account.has_role_id() && account.role_id() == request.roleid());
        // Must precede the next line: if this link already plays the role, extract would find its
        // own entry and close it.
        _leave();
        // The entry leaves the map before the link is closed. When the earlier session ends, its
        // _leave does not find its own link there and so spares the new entry.
        if (const auto earlier = _world.online.extract(request.roleid())) earlier.mapped()->close();

        RoleInfo info;
        _world.transact([&] {
            Role role(_world, request.roleid());
            if (catch_up(role)) raid_by_rivals(role);
            measure_quests(role.saved);
            info = presented(role);
            // Set last, so the steps above still find the time of the earlier visit.
            role.saved.set_last_seen(_world.now().seconds);
        });
        _enter(GameCommand::role_log_on, info);
    }

    void _enter(GameCommand command, const RoleInfo& info) {
        _role_id = info.id();
        _world.online[_role_id] = &link();
        _answer(frame_of(command, info));
    }

    void _leave() {
        if (_plays_role()) _world.online.erase(_role_id);
    }

    // No longer, once another link has logged on to the role.
    bool _plays_role() {
        const auto found = _world.online.find(_role_id);
        return found != _world.online.end() && found->second == &link();
    }

    GameServer& _server;
    World& _world;
    std::string _account;
    std::string _role_id;
    bool _answer_lost = false;
};

std::unique_ptr<Session> GameServer::open_session(Link& link) {
    if (!_watch) return std::make_unique<GameSession>(link, *this);
    auto watched = std::make_unique<WatchedSession>(link, _watch);
    // The session gets the wrapper as its link, so its frames are counted before they go on to the
    // real one.
    watched->serve(std::make_unique<GameSession>(watched->link(), *this));
    return watched;
}

// Only a role that lags behind the clock opens a transaction, and each has its own. The entry
// being visited must stay in the online map until its turn ends, or the loop loses its place.
void GameServer::follow_clock() {
    _world.read_clock();
    for (const auto& [role_id, link] : _world.online) {
        if (!is_behind(*_world.roles.find(role_id), _world.now())) continue;
        _world.transact([this, &id = role_id] {
            Role role(_world, id);
            catch_up(role);
            report_to_others(_world);
        });
    }
}

}  // namespace sandbox
