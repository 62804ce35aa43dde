// What the host needs of the Linux desktop around the window.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/host/Host.h"

namespace platform {

// Hands texts to a program in the manner of notify-send, without waiting for it. No shell is involved, and
// a desktop that lacks the program shows nothing.
class DesktopNotifier {
public:
    explicit DesktopNotifier(std::string program) : _program(std::move(program)) {}

    void notify(const std::string& text);
    void collect_finished();

private:
    std::string _program;
    std::vector<pid_t> _running;
};

// The best of the network devices that are up, as the kernel lists them.
HostActivity::ConnectionType connection_type(const std::filesystem::path& devices = "/sys/class/net");

}  // namespace platform
