// A file that is written piece by piece and knows whether all of it reached the disk.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& path)
        : _file(std::fopen(path.c_str(), "wbe"), &std::fclose) {}

    bool is_good() const { return _file && !std::ferror(_file.get()); }
    bool write(std::string_view bytes) {
        return is_good() && std::fwrite(bytes.data(), 1, bytes.size(), _file.get()) == bytes.size();
    }
    bool sync() { return is_good() && std::fflush(_file.get()) == 0 && fsync(fileno(_file.get())) == 0; }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
};

}  // namespace platform
