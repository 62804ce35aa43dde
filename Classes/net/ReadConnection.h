// A connection that reads frames, one after the other, into the command table of its session.
#pragma once

#include <optional>
#include <string>

#include "Classes/net/Connection.h"
#include "Engine/io/Clock.h"
#include "Engine/io/Log.h"
#include "Engine/scene/BuildError.h"
#include "Shared/Scrambler.h"

template <class Session>
class ReadConnection final : public ConnectionBase {
public:
    using ConnectionBase::ConnectionBase;

    void init_session() override { _session = std::make_shared<Session>(weak_from_this()); }

    void start_read() override {
        read_exactly(_header, [this] { _handle_header(FrameHeader::decode(_header)); });
    }

    void start_session_update() override {
        _next_update = engine::Clock::now() + Session::update_period;
        _session->update();
    }

    void poll_session_timer() override {
        if (_next_update && engine::Clock::now() >= *_next_update) start_session_update();
    }

private:
    using Dispatcher = typename Session::Dispatcher;

    void stop_action() override {
        _next_update.reset();
        if (_session) _session->log_out_action();
    }

    void _handle_header(FrameHeader header) {
        if (header.body_length > max_body_length) {
            engine::log::warning("closing a link: command ", header.command, " announces ",
                                 header.body_length, " bytes");
            return stop();
        }
        if (header.command != KEEP_ALIVE_CMD && !Dispatcher::instance()->validate(header.command))
            return stop();

        _body.resize(header.body_length);
        if (_body.empty()) return _handle_body(header.command);
        read_exactly(_body, [this, command = header.command] { _handle_body(command); });
    }

    void _handle_body(std::uint16_t command) {
        scramble_body(_body);
        // A screen that a handler fails to build must not leave the link open with nobody reading it.
        engine::contain_failure([&] {
            if (command != KEEP_ALIVE_CMD && !Dispatcher::instance()->call(*_session, command, _body)) stop();
        });
        if (is_open()) start_read();
    }

    std::shared_ptr<Session> _session;
    FrameHeader::Bytes _header{};
    std::string _body;
    // A deadline, not an asio timer: that would sleep on the machine's clock and miss a jump of
    // engine::Clock.
    std::optional<engine::Clock::time_point> _next_update;
};
