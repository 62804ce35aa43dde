// What a connection talks to. Every connection makes a session of its own, so none outlasts a reconnect.
#pragma once

#include <memory>

#include "Classes/net/Package.h"

class ConnectionBase;

class SessionBase {
public:
    explicit SessionBase(std::weak_ptr<ConnectionBase> connection) : _connection(std::move(connection)) {}
    SessionBase(const SessionBase&) = delete;
    SessionBase& operator=(const SessionBase&) = delete;
    virtual ~SessionBase() = default;

    // Called once every `update_period` of the session's class, on a link whose timer was started.
    virtual void update() {}

    // Called when the link stops, whichever side ended it.
    void log_out_action() { _log_out(); }

protected:
    // Does nothing once the connection is gone.
    void _write(const PackagePtr& package) const;

private:
    virtual void _log_out() {}

    std::weak_ptr<ConnectionBase> _connection;
};
