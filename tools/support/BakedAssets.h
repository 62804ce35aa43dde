// Where the baked assets are, for tests and tools that read them without the engine.
#pragma once

#include <filesystem>

inline std::filesystem::path baked_asset(const std::filesystem::path& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / name;
}
