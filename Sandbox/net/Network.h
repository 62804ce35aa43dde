// The loopback listeners and their connections, served by a thread of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Sandbox/net/Link.h"

namespace sandbox {

class Network {
public:
    Network();
    // Stops the thread and closes every socket.
    ~Network();

    // Before start(). Port 0 takes a free one. Gives the port, or throws std::runtime_error.
    std::uint16_t listen(std::uint16_t port, SessionFactory open_session);
    // Before start().
    void every_second(std::function<void()> tick);
    void start();

    // Serves everything that has arrived, then runs `task` on the network's thread and waits for it.
    void call(const std::function<void()>& task);
    // From a task.
    void drop_connections();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace sandbox
