// Another player on a test's sandbox. The client's state is process-wide, so this one is a ninefold-drive.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "Engine/io/Files.h"
#include "tools/support/TempFolder.h"

class SecondClient {
public:
    // Uses the servers that the first client's profile names. `settle` lets them handle all that has been
    // sent, so that the two clients' requests arrive in the test's order.
    SecondClient(const std::filesystem::path& first_profile, std::function<void()> settle)
        : _settle(std::move(settle)) {
        const auto data = _home.path() / "ninefold/data";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(first_profile / "data/config.xml", data / "config.xml");
        setenv("XDG_DATA_HOME", _home.path().c_str(), true);

        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
        _socket = ends[0];
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT,
                                         S_IRUSR | S_IWUSR);
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        std::string program = engine::Files::instance().package_root() / "bin/ninefold-drive";
        char* const arguments[] = {program.data(), nullptr};
        const int failure = posix_spawn(&_process, program.c_str(), &files, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&files);
        close(ends[1]);
        if (failure) throw std::runtime_error("cannot start " + program);
    }
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    // Its warnings, a crash or a sanitizer's report fail the test, as the first client's would.
    ~SecondClient() {
        close(_socket);
        int status = -1;
        waitpid(_process, &status, 0);
        EXPECT_EQ(status, 0) << "the second client ended badly";
        std::ifstream log(_log);
        for (std::string line; std::getline(log, line);) ADD_FAILURE() << "the second client logs: " << line;
    }

    // Gives the answer to the last of the driver's lines. Throws at one that fails.
    std::string play(std::initializer_list<std::string> lines) {
        std::string answer;
        for (const std::string& line : lines) {
            ::send(_socket, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
            answer.clear();
            for (char next = 0; read(_socket, &next, 1) == 1 && next != '\n';) answer += next;
            if (answer.empty() || answer.starts_with("error: "))
                throw std::runtime_error("the second client answers \"" + line + "\" with: " + answer);
            _settle();
        }
        return answer;
    }

    // Waits for the widget.
    std::string text(const std::string& path) { return play({"until " + path, "text " + path}); }

private:
    std::function<void()> _settle;
    TempFolder _home;
    std::filesystem::path _log = _home.path() / "stderr";
    int _socket = -1;
    pid_t _process = 0;
};
