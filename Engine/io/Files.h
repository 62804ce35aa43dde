// Finds and reads files by their asset path ("data/config.xml") along an ordered list of folders.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();

    // The player's own folder. It ends in "/", and is created when it is set.
    const std::string& writable_path() const { return _writable_path; }
    void set_writable_path(const std::filesystem::path& folder);

    // Where relative search paths start: by default the folder above the program's own.
    const std::filesystem::path& package_root() const { return _package_root; }
    void set_package_root(std::filesystem::path folder) { _package_root = std::move(folder); }

    const std::vector<std::filesystem::path>& search_paths() const { return _search_paths; }
    void set_search_paths(std::vector<std::filesystem::path> folders) { _search_paths = std::move(folders); }
    void add_search_path(std::filesystem::path folder) { _search_paths.push_back(std::move(folder)); }

    // The first hit wins. Nothing is remembered, so a file unpacked later is found. An absolute name stands
    // for itself.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }

    // The whole file, or nothing. The caller logs, since only it knows whether the file was needed.
    std::optional<std::string> read(std::string_view name) const;

    // Where a file lies that the caller reads itself with read_file(), perhaps on another thread. It counts
    // as read.
    std::optional<std::filesystem::path> find_to_read(std::string_view name) const;

    // Reads a file whose copy in front may be damaged, as a download cut short is. `parse` is given each copy
    // along the search paths in turn, and answers what is wrong with it, or an empty text once it has taken
    // one. A copy that it refuses gives way to the next, with a warning that names both. Gives the fault of
    // the last copy tried, empty if it was taken, for the caller to report; nothing if there is no copy.
    using Parse = std::function<std::string(const std::string& content)>;
    std::optional<std::string> parse_first_sound(std::string_view name, const Parse& parse) const;

    // How many files have been read, for checks that a frame loads nothing.
    std::size_t read_count() const { return _read_count; }

private:
    Files();

    // In search order; at most `most`.
    std::vector<std::filesystem::path> _copies(std::string_view name, std::size_t most) const;

    std::string _writable_path;
    std::filesystem::path _package_root;
    std::vector<std::filesystem::path> _search_paths;
    mutable std::size_t _read_count = 0;
};

std::optional<std::string> read_file(const std::filesystem::path& path);

// Replaces the file in one step: after a crash it holds either the old content or the new.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);

// Moves a file that cannot be read out of the way of the one that replaces it, to a free name beside it that
// says so: "settings.json.unreadable", or "settings.json.unreadable-2" if that is taken. Gives the new name,
// or nothing if the file could not be moved.
std::optional<std::filesystem::path> keep_aside_unreadable(const std::filesystem::path& path);

}  // namespace engine
