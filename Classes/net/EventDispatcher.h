// A link's command table. It parses each body into the message that the command's handler takes, so a handler
// never sees a body that is empty or broken.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <type_traits>

#include "Classes/net/Package.h"
#include "Engine/io/Log.h"

template <class Session, class Command>
class EventDispatcher {
public:
    // Asked before a body is read; false closes the link. A newer server may send what we don't know yet.
    bool validate(std::uint16_t) const { return true; }

    // Runs the command's handler, if there is one; false closes the link.
    bool call(Session& session, std::uint16_t command, std::string_view body) const {
        engine::log::debug(_log_name, ":****cmd:", command);
        const auto row = _handlers.find(static_cast<Command>(command));
        if (row != _handlers.end()) row->second(session, body);
        return true;
    }

protected:
    // An empty list serializes to nothing, so for some commands an empty body is an answer like any other.
    enum class EmptyBody { is_ignored, is_empty_message };

    explicit EventDispatcher(std::string_view log_name) : _log_name(log_name) {}

    // For a handler that does not read the body.
    void on(Command command, void (Session::*handler)()) {
        _handlers[command] = [handler](Session& session, std::string_view) { (session.*handler)(); };
    }

    // For a handler that passes the body on unparsed.
    void on(Command command, void (Session::*handler)(std::string_view)) { _handlers[command] = handler; }

    template <class Reply>
    void on(Command command, void (Session::*handler)(Reply&), EmptyBody empty_body = EmptyBody::is_ignored) {
        _handlers[command] = [handler, empty_body](Session& session, std::string_view body) {
            std::remove_const_t<Reply> reply;
            if (_parse(reply, body, empty_body)) (session.*handler)(reply);
        };
    }

private:
    static bool _parse(Message& reply, std::string_view body, EmptyBody empty_body) {
        if (body.empty()) return empty_body == EmptyBody::is_empty_message;
        if (PackageGen::parse(reply, body)) return true;
        engine::log::warning("dropped a reply that is no ", reply.GetTypeName());
        return false;
    }

    std::string_view _log_name;
    std::map<Command, std::function<void(Session&, std::string_view)>> _handlers;
};
