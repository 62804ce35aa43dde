#include "Platform/update/Staging.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "Engine/io/Concat.h"
#include "Platform/update/OutputFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view scratch_name = ".update";
constexpr std::size_t buffer_size = 64 * 1024;

template <class... Parts>
[[noreturn]] void fail(const Parts&... reason) {
    throw std::runtime_error(engine::concat(reason...));
}

bool is_file_or_folder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // The upper half holds the Unix mode, and is zero where the packer had none.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

bool stays_inside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::ranges::find(name, "..") == name.end() &&
           *name.lexically_normal().begin() != scratch_name;
}

void extract(zip_t* archive, const zip_stat_t& entry, const fs::path& target, const std::stop_token& stop) {
    if (entry.size > fs::space(target.parent_path()).available) fail("no room for ", entry.name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed(zip_fopen_index(archive, entry.index, 0),
                                                                    zip_fclose);
    if (!packed) fail("cannot open ", entry.name, ": ", zip_strerror(archive));

    OutputFile file(target);
    std::array<char, buffer_size> buffer;
    zip_uint64_t total = 0;
    // The checksum is compared by the read that finds the end.
    while (const zip_int64_t count = zip_fread(packed.get(), buffer.data(), buffer.size())) {
        if (stop.stop_requested()) fail("stopped");
        if (count < 0) fail(entry.name, " is damaged");
        total += static_cast<zip_uint64_t>(count);
        if (total > entry.size) fail(entry.name, " is damaged");
        if (!file.write({buffer.data(), static_cast<std::size_t>(count)})) break;
    }
    if (!file.sync()) fail("cannot write ", entry.name);
}

// The changes made to the destination, which are taken back unless they are kept.
class Changes {
public:
    explicit Changes(fs::path backups) : _backups(std::move(backups)) { fs::create_directory(_backups); }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    ~Changes() {
        std::error_code ignored;
        // Iterators, not views::reverse, which clang 14 cannot take from this standard library.
        for (auto change = _made.rbegin(); change != _made.rend(); ++change) {
            const auto& [target, backup] = *change;
            if (backup.empty()) {
                fs::remove(target, ignored);
            } else {
                fs::rename(backup, target, ignored);
            }
        }
    }

    void make_folder(const fs::path& target) {
        if (fs::create_directory(target)) _made.push_back({target});
    }

    // The old file stays in place until the rename, so a killed run leaves no file missing or half written.
    void move_in(const fs::path& source, const fs::path& target) {
        fs::path backup;
        if (fs::exists(target)) {
            backup = _backups / std::to_string(_made.size());
            std::error_code no_link;
            fs::create_hard_link(target, backup, no_link);
            if (no_link) fs::copy_file(target, backup);
        }
        fs::rename(source, target);
        _made.push_back({target, backup});
    }

    void keep() { _made.clear(); }

private:
    struct Change {
        fs::path target;
        fs::path backup;  // empty for something new
    };

    fs::path _backups;
    std::vector<Change> _made;
};

}  // namespace

Staging::Staging(fs::path destination)
    : _destination(std::move(destination)),
      _scratch(_destination / scratch_name),
      _unpacked(_scratch / "new") {
    fs::remove_all(_scratch);
    fs::create_directories(_unpacked);
}

Staging::~Staging() {
    std::error_code ignored;
    fs::remove_all(_scratch, ignored);
}

void Staging::unpack(const std::stop_token& stop) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive().c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) fail("not a zip archive");

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0) fail(zip_strerror(zip.get()));
        if (!stays_inside(entry.name)) fail(entry.name, " leads out of the resource folder");
        if (!is_file_or_folder(zip.get(), index)) fail(entry.name, " is neither a file nor a folder");

        const fs::path target = _unpacked / entry.name;
        fs::create_directories(target.parent_path());
        if (target.has_filename()) extract(zip.get(), entry, target, stop);
    }
}

void Staging::install() {
    // Listed first, since they are about to move. A folder comes before what it holds.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(_unpacked), {});
    Changes changes(_scratch / "old");
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = _destination / entry.path().lexically_relative(_unpacked);
        if (entry.is_directory()) {
            changes.make_folder(target);
        } else {
            changes.move_in(entry, target);
        }
    }
    changes.keep();
}

}  // namespace platform
