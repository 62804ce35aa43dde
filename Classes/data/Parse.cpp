/*
 * Cuts, converts and fills in text with functions that keep no state between calls.
 */
#include "Classes/data/Parse.h"

#include <algorithm>
#include <boost/format.hpp>
#include <charconv>

std::optional<int> parse_int(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return std::nullopt;
    // from_chars skips no white space itself, so both ends are trimmed first.
    const char* const end = text.data() + text.find_last_not_of(blanks) + 1;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // An early stop means that something follows the number: "12a" reads 12 but stops at the "a",
    // so it gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text. "a,,b" gives three
        // pieces, "a," only one.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string fill_in(std::string text, std::string_view argument) {
    if (const std::size_t mark = text.find('#'); mark != text.npos) text.replace(mark, 1, argument);
    return text;
}

std::string format_text(const std::string& format, const std::vector<std::string>& arguments) {
    boost::format formatter;
    // With the error bits off, Boost does not throw when places and arguments differ in number.
    formatter.exceptions(boost::io::no_error_bits);
    formatter.parse(format);
    for (const std::string& argument : arguments) formatter % argument;
    return formatter.str();
}
