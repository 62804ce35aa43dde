/*
 * Answers small HTTP requests with files from a folder or with two entries built at construction:
 * a version string and a zip of the version list. Each link gets an HttpSession, which gathers
 * bytes until the headers are complete, asks UpdateLocation::file for the name, answers and
 * closes. Sessions keep a reference to the location, so it must outlive them.
 */
#include "Sandbox/services/UpdateLocation.h"

#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr std::size_t longest_request = 8192;

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream stream(path, std::ios::binary);
    // On some systems a directory opens as a stream too, so the type is checked as well. With the
    // error_code, a failed check gives false instead of throwing.
    if (!stream || !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    return (std::ostringstream() << stream.rdbuf()).str();
}

std::string zipped(const char* name, const std::string& content) {
    const auto check = [](bool succeeded) {
        if (!succeeded) throw std::runtime_error("cannot pack the version list");
    };
    // A buffer source without data starts out empty and grows as the archive is written into it.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    check(archive);
    zip_source_keep(memory.get());  // Closing the archive gives up a reference.
    // The source neither copies nor frees `content`, and libzip reads it when the archive is
    // closed, so it has to stay alive until then.
    check(zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0), 0) >= 0);
    check(zip_close(archive) == 0);

    zip_stat_t status;
    // The size is known only now that zip_close has written the archive.
    check(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(status.size, '\0');
    check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(memory.get());
    return bytes;
}

// Answers one GET or HEAD. Only the last name of the path counts, so no request leaves the folder.
class HttpSession : public Session {
public:
    HttpSession(Link& link, const UpdateLocation& location) : _link(link), _location(location) {}

    void receive(std::string_view bytes) override {
        _request += bytes;
        // A request may come in pieces. The size limit applies only while the blank line that ends
        // the headers is missing.
        if (_request.find("\r\n\r\n") != std::string::npos)
            _answer();
        else if (_request.size() > longest_request)
            _send("400 Bad Request");
    }

private:
    void _answer() {
        std::string method, path;
        std::istringstream(_request) >> method >> path;
        if (method != "GET" && method != "HEAD") return _send("405 Method Not Allowed");
        // "/update/version" gives "version". Without a slash, rfind returns npos and adding 1
        // wraps to 0, which takes the whole path.
        const auto content = _location.file(path.substr(path.rfind('/') + 1));
        if (!content) return _send("404 Not Found");
        _send("200 OK", *content, method == "GET");
    }

    void _send(const std::string& status, const std::string& content = {}, bool with_body = true) {
        // For HEAD the length is still that of the file, though no body follows.
        _link.write("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(content.size()) +
                    "\r\nConnection: close\r\n\r\n" + (with_body ? content : ""));
        _link.close();
    }

    Link& _link;
    const UpdateLocation& _location;
    std::string _request;
};

}  // namespace

UpdateLocation::UpdateLocation(const std::filesystem::path& version_list, std::filesystem::path folder)
    : _folder(std::move(folder)) {
    const std::string list = read_file(version_list).value_or("[ver]\n");
    // Computed from the list's content, so there is no version number to maintain by hand.
    _built_in["version"] = std::to_string(std::hash<std::string>()(list));
    _built_in["version_info.zip"] = zipped("version_info", list);
}

std::unique_ptr<Session> UpdateLocation::open_session(Link& link) const {
    return std::make_unique<HttpSession>(link, *this);
}

std::optional<std::string> UpdateLocation::file(const std::string& name) const {
    // The folder is read at each request, so a file put there takes effect without a restart. An
    // empty name points at the folder itself, which read_file rejects.
    if (!_folder.empty())
        if (auto content = read_file(_folder / name)) return content;
    const auto found = _built_in.find(name);
    return found == _built_in.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace sandbox
