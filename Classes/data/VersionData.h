// Which version of each resource package is installed. A version list is an INI text whose section "ver"
// gives an integer for each package.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The entry that stands for the client program itself, which no package can replace.
inline const std::string code_version_key = "CodeVersion";

class VersionData {
public:
    using Versions = std::map<std::string, int>;

    // On first use it reads the local list and puts it into the writable folder. A writable list that
    // cannot be read is kept aside, and an empty one takes its place, so that every package is fetched again.
    static VersionData* instance();
    ~VersionData();

    // A list that cannot be read counts as empty. Tells whether it could be read.
    bool read_version(const std::string& name);

    // Nothing for a list that cannot be read.
    std::optional<Versions> parse_with_string(const std::string& text);
    std::optional<Versions> parse_with_path(const std::string& path);

    // The entries of the server's list that the local one lacks or has at another version, higher or lower.
    std::optional<Versions> compare_server_version(const std::string& path);

    // The list that was parsed last becomes the local one. Tells whether it could be written.
    bool write_version() const;

private:
    VersionData();

    void _take_packaged_code_version();
    void _keep_aside_local_list();

    Versions _versions;
    std::unique_ptr<boost::property_tree::ptree> _tree;
};
