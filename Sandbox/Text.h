// Checks of the texts that players type.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

// Valid UTF-8 of 1 to `longest` characters, none of them a control character.
bool is_line(std::string_view text, int longest);
// A line that neither begins nor ends with a blank.
bool is_name(std::string_view text, int longest);

// Only ASCII letters change.
std::string lower_case(std::string text);

}  // namespace sandbox
