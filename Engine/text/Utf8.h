// UTF-8 by characters. Offsets are bytes. Each byte that belongs to no valid sequence counts as one
// character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The character that starts at `offset`, which lies before the text's end.
Decoded decode_at(std::string_view text, std::size_t offset);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);

// Whether every byte belongs to a valid sequence.
bool is_valid(std::string_view text);
std::size_t count(std::string_view text);
// The offset one character on or back; both stop at the text's ends.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);
// The first so many characters.
std::string_view prefix(std::string_view text, std::size_t characters);

// Control codes, and the marks that steer text without being seen.
bool is_control(char32_t character);

}  // namespace engine::utf8
