// What the services see of the network: a link to write to, and the session that reads from it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sandbox {

class Link {
public:
    virtual ~Link() = default;
    virtual void write(std::string_view bytes) = 0;
    // Ends the link once what was written has left. Nothing more is read from it.
    virtual void close() = 0;
};

// Lives as long as its link.
class Session {
public:
    virtual ~Session() = default;
    virtual void receive(std::string_view bytes) = 0;
};

using SessionFactory = std::function<std::unique_ptr<Session>(Link&)>;

}  // namespace sandbox
