// The HTTP location that the client asks for resource updates.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Sandbox/net/Link.h"

namespace sandbox {

// Publishes the packaged version list, so that a client finds nothing to update. A file in `folder`, if one
// is given, is served in preference: that is how an update is tried out.
class UpdateLocation {
public:
    UpdateLocation(const std::filesystem::path& version_list, std::filesystem::path folder);

    std::unique_ptr<Session> open_session(Link& link) const;
    std::optional<std::string> file(const std::string& name) const;

private:
    std::filesystem::path _folder;
    std::map<std::string, std::string> _built_in;
};

}  // namespace sandbox
