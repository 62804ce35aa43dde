/*
 * Turns an asset name into the copies that exist along the search paths, and reads, parses or
 * replaces whole files. Lookups go through _copies(), which asks the disk anew each time; the
 * reading methods also raise a counter that a plain find() leaves alone. The free functions take
 * plain paths, know nothing of the search paths and do not count.
 */
#include "Engine/io/Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "Engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files() {
    std::error_code ignored;
    // The link names the running program, so /opt/game/bin/play gives /opt/game. If it cannot be
    // read, the root stays empty.
    _package_root = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

void Files::set_writable_path(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) log::error("cannot create ", folder, ": ", failure.message());
    _writable_path = (fs::absolute(folder) / "").string();
}

std::vector<fs::path> Files::_copies(std::string_view name, std::size_t most) const {
    std::vector<fs::path> copies;
    std::error_code ignored;
    if (name.starts_with('/')) {
        if (fs::is_regular_file(name, ignored)) copies.emplace_back(name);
        return copies;
    }
    for (const fs::path& folder : _search_paths) {
        if (copies.size() == most) break;
        // An absolute folder replaces the package root here, as paths do when joined.
        fs::path candidate = _package_root / folder / name;
        if (fs::is_regular_file(candidate, ignored)) copies.push_back(std::move(candidate));
    }
    return copies;
}

std::optional<fs::path> Files::find(std::string_view name) const {
    auto copies = _copies(name, 1);
    if (copies.empty()) return std::nullopt;
    return std::move(copies.front());
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find_to_read(name);
    return path ? read_file(*path) : std::nullopt;
}

std::optional<fs::path> Files::find_to_read(std::string_view name) const {
    auto path = find(name);
    if (path) ++_read_count;
    return path;
}

std::optional<std::string> Files::parse_first_sound(std::string_view name, const Parse& parse) const {
    const std::vector<fs::path> copies = _copies(name, _search_paths.size());
    std::optional<std::string> fault;
    // Each pass sets the fault before the next one quotes it. If the first copy is damaged and the
    // second good, the warning names both and the result is an empty text. `parse` may run several
    // times, so it must not keep half of a refused copy.
    for (std::size_t index = 0; index < copies.size(); ++index) {
        if (index > 0) {
            log::warning(copies[index - 1].string(), " cannot be used (", *fault, "); ",
                         copies[index].string(), " is read instead");
        }
        ++_read_count;
        const auto content = read_file(copies[index]);
        fault = content ? parse(*content) : "unreadable";
        if (fault->empty()) break;
    }
    return fault;
}

std::optional<std::string> read_file(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    if (failure) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
    // The draft lies beside its target, since a rename cannot cross file systems, and carries the
    // process id so that two processes do not write the same draft.
    const fs::path draft = concat(path.string(), ".", getpid(), ".tmp");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(draft.c_str(), "wb"), &std::fclose);
    if (!file) return false;

    // The content must reach the disk before the rename does, or a crash could leave the new name
    // on an incomplete file.
    const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    std::error_code failure;
    if (written) fs::rename(draft, path, failure);
    if (written && !failure) return true;
    fs::remove(draft, failure);
    return false;
}

std::optional<fs::path> keep_aside_unreadable(const fs::path& path) {
    const std::string stem = path.string() + ".unreadable";
    fs::path aside = stem;
    std::error_code failure;
    // An error also ends this loop, and the check below then skips the rename, which could
    // otherwise overwrite a file kept earlier.
    for (int number = 2; fs::exists(aside, failure); ++number) aside = concat(stem, "-", number);
    if (!failure) fs::rename(path, aside, failure);
    if (failure) return std::nullopt;
    return aside;
}

}  // namespace engine
