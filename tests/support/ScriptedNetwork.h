// Three scripted servers, and a configuration that points the client at them. Make it before anything uses
// NetEngine or GlobalConfig.
//
//     network.connect_game();
//     network.push(GameCommand::chat, line);         // returns when the handler has run
//     EXPECT_THAT(network.game_requests(), ...);     // all that the client has sent since the last call
#pragma once

#include <vector>

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"
#include "tests/support/ScriptedServer.h"
#include "tools/support/TempFolder.h"

class ScriptedNetwork {
public:
    ScriptedNetwork() {
        const auto element = [](std::string_view name, const auto& text) {
            return engine::concat('<', name, '>', text, "</", name, '>');
        };
        const std::string network =
            element("account_server_ip", account.host) + element("account_server_port", account.port()) +
            element("account_py_server_ip", gate.host) + element("account_py_server_port", gate.port()) +
            element("update_url", "http://127.0.0.1:0/");
        _folder.write("data/config.xml", element("config", element("network", network)));

        auto paths = engine::Files::instance().search_paths();
        paths.insert(paths.begin(), _folder.path());
        engine::Files::instance().set_search_paths(std::move(paths));
    }

    ScriptedServer gate;
    ScriptedServer account;
    ScriptedServer game;

    void connect_game() {
        if (!NetEngine::instance()->connect_game_server(game.host, game.port()))
            throw std::runtime_error("cannot connect to the scripted game server");
    }

    // Sends a frame from the command's server, and returns when the client has handled it.
    template <class Command>
    void push(Command command, std::string_view body = {}) {
        const int before = _dispatched;
        _server_of(command).write(encode_frame(command, body));
        pump_until([&] { return _dispatched > before; }, "the frame to be dispatched");
    }

    template <class Command>
    void push(Command command, const Message& message) {
        push(command, message.SerializePartialAsString());
    }

    // The frames that the client has written to the game link since the last call. None is missed, because
    // the client is made to write a marker behind them.
    std::vector<Request> game_frames() {
        NetEngine::instance()->send(PackageGen::create(marker));
        std::vector<Request> frames;
        for (Request frame = game.next_request(); frame.command != marker; frame = game.next_request())
            frames.push_back(std::move(frame));
        return frames;
    }

    // The same without the keep-alives.
    std::vector<Request> game_requests() {
        std::vector<Request> requests = game_frames();
        std::erase_if(requests, [](const Request& request) { return request.command == KEEP_ALIVE_CMD; });
        return requests;
    }

    // How many frames have reached a command table.
    int dispatched() const { return _dispatched; }

private:
    static constexpr std::uint16_t marker = 0xffff;

    ScriptedServer& _server_of(GateCommand) { return gate; }
    ScriptedServer& _server_of(AccountCommand) { return account; }
    ScriptedServer& _server_of(GameCommand) { return game; }

    TempFolder _folder;
    int _dispatched = 0;
    // A table logs every frame, whether it has a handler for it or not.
    engine::Subscription _dispatch_watch =
        engine::log::add_sink(engine::log::Level::debug, [this](engine::log::Level, std::string_view line) {
            if (line.find("DISPATCHER_H_:****cmd:") != line.npos) ++_dispatched;
        });
};
