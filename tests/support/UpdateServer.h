// An update location on a free loopback port, with the ways in which a real one can fail.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/io/Files.h"
#include "tools/support/TempFolder.h"

// `type` is the Unix file type bits of the entry. With S_IFLNK in place of the default, the entry
// becomes a symbolic link and `content` its target.
struct ZipEntry {
    std::string name;
    std::string content;
    mode_t type = S_IFREG;
};

// The entries are stored as they are, so a test can find and damage their bytes.
inline std::string zip_of(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    const auto path = folder.path() / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, type] : entries) {
        // The zero at the end leaves the buffer with the caller. libzip reads it only in
        // zip_close, so `entries` must outlive that call, and the names bound here refer into it
        // without a copy.
        const auto index = zip_file_add(archive, name.c_str(),
                                        zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The upper 16 bits of the attributes hold the Unix mode: a regular file gives 0100644
        // there.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
    }
    zip_close(archive);
    return engine::read_file(path).value();
}

class UpdateServer {
public:
    UpdateServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address leaves the port at zero, so the system picks a free one, and getsockname
        // writes it back for the URL.
        if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
            getsockname(_listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // One thread answers one client at a time. The loop closes each client after _answer
        // returns, thus after a cut's `meanwhile` has run.
        _thread = std::thread([this] {
            for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client))
                _answer(client);
        });
    }
    // The shutdown makes the blocked accept fail, which ends the loop. The descriptor is closed
    // only after the join, so the thread never accepts on a number that has been reused.
    ~UpdateServer() {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    const std::string& url() const { return _url; }

    void publish(const std::string& name, std::string content) {
        const std::scoped_lock lock(_mutex);
        _files[name] = std::move(content);
    }

    // The next download of the file gets half of it. Then `meanwhile` runs, and the connection is closed.
    void cut_short(
        const std::string& name, std::function<void()> meanwhile = [] {}) {
        const std::scoped_lock lock(_mutex);
        _cuts[name] = std::move(meanwhile);
    }

    // The requests since the last call, as "GET version".
    std::vector<std::string> take_requests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    void _answer(int client) {
        std::string request, method, path;
        // Reads up to the blank line that ends the headers, or until the client hangs up. A body
        // would be left unread.
        for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
        if (!(std::istringstream(request) >> method >> path)) return;
        const std::string name = path.substr(1);

        std::unique_lock lock(_mutex);
        _requests.push_back(method + " " + name);
        const bool found = _files.contains(name);
        const std::string body = found ? _files[name] : "no such file";
        // Only a GET uses up the cut, and the exchange makes it last for one download. A HEAD
        // before it leaves it in place.
        const auto cut = method == "GET" ? std::exchange(_cuts[name], nullptr) : nullptr;
        // `meanwhile` may call publish(), which takes the same mutex, so the lock must be gone by
        // then. `body` is a copy and stays what it was.
        lock.unlock();

        std::string answer = std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                             "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\n\r\n";
        // The header still promises the full length: of a body of 10 bytes, a cut sends 5 under
        // "Content-Length: 10", and the client can tell that the rest is missing.
        if (method == "GET") answer += body.substr(0, cut ? body.size() / 2 : body.size());
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (cut) cut();
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::map<std::string, std::function<void()>> _cuts;
    std::vector<std::string> _requests;
    std::thread _thread;
};
