// Installs a zip archive into a folder, wholly or not at all.
#pragma once

#include <filesystem>
#include <stop_token>

namespace platform {

// A scratch folder inside the destination, so that its files can be renamed into place. It starts empty,
// whatever a killed run has left, and goes with the object. Failures are thrown as std::runtime_error.
class Staging {
public:
    explicit Staging(std::filesystem::path destination);
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging();

    // Where the archive is to be put.
    std::filesystem::path archive() const { return _scratch / "package.zip"; }

    // Unpacks into the scratch folder. Refuses an entry that is absolute, climbs with "..", or is a link.
    void unpack(const std::stop_token& stop);
    // Moves what was unpacked into place. If that fails, what it had replaced so far is put back.
    void install();

private:
    std::filesystem::path _destination;
    std::filesystem::path _scratch;
    std::filesystem::path _unpacked;
};

}  // namespace platform
