/*
 * Checks and folds typed text, decoding UTF-8 where characters are counted.
 */
#include "Sandbox/Text.h"

#include <boost/locale/utf.hpp>

namespace sandbox {

bool is_line(std::string_view text, int longest) {
    namespace utf = boost::locale::utf;
    int length = 0;
    for (auto next = text.begin(); next != text.end();) {
        // Moves `next` past the whole character, so a letter of two bytes counts as one.
        const utf::code_point character = utf::utf_traits<char>::decode(next, text.end());
        const bool is_control = character < ' ' || character == '\x7f';
        if (character == utf::illegal || character == utf::incomplete || is_control || ++length > longest)
            return false;
    }
    return length > 0;
}

bool is_name(std::string_view text, int longest) {
    // is_line() goes first: it refuses empty text, for which front() and back() are undefined.
    return is_line(text, longest) && text.front() != ' ' && text.back() != ' ';
}

std::string lower_case(std::string text) {
    for (char& character : text)
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    return text;
}

}  // namespace sandbox
