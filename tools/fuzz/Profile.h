// A writable folder for a fuzzer's game, made once and left in the system's temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fuzz {

inline const std::filesystem::path& profile_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "ninefold-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace fuzz
