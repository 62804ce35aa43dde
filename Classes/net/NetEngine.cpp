#include "Classes/net/NetEngine.h"

#include "Classes/data/GlobalConfig.h"
#include "Classes/net/AccountSessions.h"
#include "Classes/net/ClientNet.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/ReadConnection.h"

NetEngine* NetEngine::instance() {
    static NetEngine engine;
    return &engine;
}

NetEngine::NetEngine() : _service(std::make_unique<boost::asio::io_context>()) {
    const GlobalConfig& config = *GlobalConfig::instance();
    _account_py = {.host = config.account_py_server_ip, .port = config.account_py_server_port};
    _account = {.host = config.account_server_ip, .port = config.account_server_port};
}

// The sockets close with their connections. No session is told: the process is ending, and the screens and
// tables that a session would turn to may be gone.
NetEngine::~NetEngine() = default;

template <class Session>
bool NetEngine::_connect(Link& link, const std::string& host, std::uint32_t port) {
    link.connection = ClientNet<ReadConnection<Session>>(*_service).make_connection(host, port);
    return link.connection != nullptr;
}

bool NetEngine::connect_account_py_server() {
    return _account_py.is_open() ||
           _connect<AccountPySession>(_account_py, _account_py.host, _account_py.port);
}

bool NetEngine::connect_account_server() {
    if (_account.is_open()) return true;
    if (!_connect<AccountSession>(_account, _account.host, _account.port)) return false;
    _account.connection->start_session_update();
    return true;
}

bool NetEngine::connect_game_server(const std::string& host, std::uint32_t port) {
    if (_game.is_open() && _game.host == host && _game.port == port) return true;
    _game.stop();
    if (!_connect<GameSession>(_game, host, port)) return false;
    _game.host = host;
    _game.port = port;
    _game.connection->start_session_update();
    return true;
}

void NetEngine::update() {
    _service->restart();
    _service->poll();
    _account.poll_session_timer();
    _game.poll_session_timer();
}

bool NetEngine::Link::is_open() const {
    return connection && connection->is_open();
}

// Each of these may stop the link, and whoever hears of that may connect anew: the copy keeps the old
// connection alive until its call returns.
void NetEngine::Link::write(const PackagePtr& package) const {
    if (const auto current = connection) current->write(package);
}

void NetEngine::Link::poll_session_timer() const {
    if (const auto current = connection) current->poll_session_timer();
}

void NetEngine::Link::stop() const {
    if (const auto current = connection) current->stop();
}
