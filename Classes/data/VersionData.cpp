#include "Classes/data/VersionData.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

using boost::property_tree::ptree;
using engine::Files;

namespace {

const std::string local_list = "version_info.ini";

// The copy that came with the program: the first outside the writable folder.
std::string read_packaged_list() {
    const Files& files = Files::instance();
    for (const auto& search_path : files.search_paths()) {
        const auto folder = files.package_root() / search_path;
        std::error_code ignored;
        if (std::filesystem::equivalent(folder, files.writable_path(), ignored)) continue;
        if (const auto text = engine::read_file(folder / local_list)) return *text;
    }
    return {};
}

// The INI reader drops a section without entries, so a list without packages reads as no section at all.
bool holds_no_entries(const std::string& text) {
    ptree tree;
    std::istringstream stream(text);
    try {
        read_ini(stream, tree);
    } catch (const boost::property_tree::ptree_error&) {
        return false;
    }
    return tree.empty();
}

}  // namespace

VersionData* VersionData::instance() {
    static VersionData data;
    return &data;
}

VersionData::VersionData() : _tree(std::make_unique<ptree>()) {
    if (!read_version(local_list)) _keep_aside_local_list();
    write_version();
}

VersionData::~VersionData() = default;

bool VersionData::read_version(const std::string& name) {
    const auto path = Files::instance().find(name).value_or(name);
    engine::log::debug("read version:", path.string());
    const auto text = Files::instance().read(name);
    auto versions = text ? parse_with_string(*text) : std::nullopt;
    if (!versions && text && holds_no_entries(*text)) versions = Versions{};
    if (!versions) engine::log::warning("cannot read the version list ", path.string());
    _versions = versions.value_or(Versions{});
    return versions.has_value();
}

// The writable list stands first, so if there is one, it is the one that could not be read.
void VersionData::_keep_aside_local_list() {
    const std::filesystem::path path = Files::instance().writable_path() + local_list;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;
    const auto aside = engine::keep_aside_unreadable(path);
    if (!aside) return engine::log::warning(path.string(), " cannot be moved aside, and is lost");
    engine::log::warning(path.string(), " is kept as ", aside->string(),
                         ", and an empty list takes its place");
}

std::optional<VersionData::Versions> VersionData::parse_with_string(const std::string& text) {
    try {
        std::istringstream stream(text);
        read_ini(stream, *_tree);
        Versions versions;
        for (const auto& [key, version] : _tree->get_child("ver")) versions[key] = version.get_value<int>();
        return versions;
    } catch (const boost::property_tree::ptree_error&) {
        _tree->clear();
        return std::nullopt;
    }
}

std::optional<VersionData::Versions> VersionData::parse_with_path(const std::string& path) {
    engine::log::debug("read_ini");
    const std::string text = engine::read_file(path).value_or("");
    engine::log::debug("boost_foreeach");
    return parse_with_string(text);
}

std::optional<VersionData::Versions> VersionData::compare_server_version(const std::string& path) {
    read_version(local_list);
    _take_packaged_code_version();
    auto pending = parse_with_path(path);
    if (!pending) return std::nullopt;
    std::erase_if(*pending, [this](const auto& entry) {
        const auto local = _versions.find(entry.first);
        return local != _versions.end() && local->second == entry.second;
    });
    return pending;
}

// The writable list outlives a replaced program, so it cannot tell which one is running.
void VersionData::_take_packaged_code_version() {
    _versions.erase(code_version_key);
    auto packaged = parse_with_string(read_packaged_list()).value_or(Versions{});
    _versions.insert(packaged.extract(code_version_key));
}

bool VersionData::write_version() const {
    engine::log::debug("write version_info.ini");
    std::ostringstream text;
    // The writer leaves out a section without entries, and a list that could not be read has none.
    if (_tree->empty())
        text << "[ver]\n";
    else
        write_ini(text, *_tree);
    const std::string path = Files::instance().writable_path() + local_list;
    if (engine::write_file_atomically(path, text.str())) return true;
    engine::log::error("cannot write ", path);
    return false;
}
