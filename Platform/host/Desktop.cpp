/*
 * Starts the notifier program as a child process for each text and later reaps the finished
 * children, and finds the kind of network connection from the files the kernel keeps for each
 * device. Nothing here waits: `notify` remembers the process id, and `collect_finished` has to be
 * called now and then, or finished children stay behind as zombies.
 */
#include "Platform/host/Desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool has_line(const fs::path& file, std::string_view wanted) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line == wanted) return true;
    }
    return false;
}

HostActivity::ConnectionType type_of(const fs::path& device) {
    // A file that cannot be read has no matching line, so such a device counts as offline.
    if (!has_line(device / "operstate", "up")) return HostActivity::offline;
    if (has_line(device / "uevent", "DEVTYPE=wwan")) return HostActivity::mobile;
    return has_line(device / "uevent", "DEVTYPE=wlan") ? HostActivity::wireless : HostActivity::wired;
}

}  // namespace

void DesktopNotifier::notify(const std::string& text) {
    if (_program.empty()) return;
    // The text is the summary, which unlike a body is not read as markup; "--" keeps it from being an option.
    std::array<std::string, 4> words{_program, "--app-name=Ninefold", "--", text};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into `words`, which must stay unchanged until the spawn has returned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Follows the opening of /dev/null, so that the error stream goes there too.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    if (pid_t child;
        posix_spawnp(&child, _program.c_str(), &files, nullptr, arguments.data(), environ) == 0) {
        _running.push_back(child);
    }
    posix_spawn_file_actions_destroy(&files);
}

void DesktopNotifier::collect_finished() {
    // 0 means still running. A process id means reaped and -1 that there is nothing to wait for,
    // so both leave the list.
    std::erase_if(_running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

HostActivity::ConnectionType connection_type(const fs::path& devices) {
    auto best = HostActivity::offline;
    std::error_code ignored;
    for (const auto& device : fs::directory_iterator(devices, ignored))
        best = std::max(best, type_of(device));
    // The enum's order ranks the types: wireless (2) and wired (3) both up give wired. A missing
    // folder gives offline.
    return best;
}

}  // namespace platform
