// Joins values into a string: concat("quality", 3, ".png").
#pragma once

#include <sstream>
#include <string>

namespace engine {

template <class... Parts>
std::string concat(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return std::move(text).str();
}

}  // namespace engine
