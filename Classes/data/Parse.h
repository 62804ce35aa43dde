// The small pieces of text parsing that the data files share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A whole decimal number that fits an int. White space around it is allowed, anything else is not.
std::optional<int> parse_int(std::string_view text);

// Cuts at every one of the separator characters. Empty pieces count, except the one after a closing
// separator.
std::vector<std::string> split(std::string_view text, std::string_view separators);

// Our texts mark the place of their argument with "#": this fills in the first one.
std::string fill_in(std::string text, std::string_view argument);

// Fills "%1%", "%2%" or printf-style places. A format with too few or too many places gives what it can.
std::string format_text(const std::string& format, const std::vector<std::string>& arguments);
