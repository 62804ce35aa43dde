/*
 * Turns UTF-8 bytes into code points and back. decode_at judges one sequence and gives its length,
 * and the walks over a text step by that length, which is at least 1, so they end on broken input
 * too. encode is the inverse and shares the table of lowest characters.
 */
#include "Engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr std::size_t longest_sequence = 4;
// By a sequence's length, the lowest character that needs it.
constexpr std::array<char32_t, longest_sequence + 1> lowest{0, 0, 0x80, 0x800, 0x10000};

bool is_character(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

Decoded decode_at(std::string_view text, std::size_t offset) {
    constexpr Decoded invalid{replacement, 1};
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The lead byte's run of high ones is the sequence's length: none for ASCII, one for a stray
    // continuation byte. For E2 82 AC it is 3, the mask 0x0F leaves 2, and two steps of six bits
    // give 0x82 and then 0x20AC.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    // A sequence cut off by the text's end stops here, before its bytes are read.
    if (length == 1 || length > longest_sequence || length > text.size() - offset) return invalid;

    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(offset + 1, length - 1)) {
        if (std::countl_one(byte) != 1) return invalid;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 would give 0, below the 0x80 from which two bytes are needed.
    return code >= lowest[length] && is_character(code) ? Decoded{code, length} : invalid;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto [character, length] = decode_at(text, offset);
        characters += character;
        offset += length;
    }
    return characters;
}

std::string encode(char32_t character) {
    if (!is_character(character)) character = replacement;
    // lowest[1] is 0, so the search stops at one byte at the latest.
    std::size_t length = longest_sequence;
    while (character < lowest[length]) --length;

    std::string bytes(length, '\0');
    for (std::size_t index = length - 1; index > 0; --index, character >>= 6) {
        bytes[index] = static_cast<char>(0x80 | (character & 0x3F));
    }
    // 0xFF00 shifted by 3 ends in 0xE0, the mark of a three-byte lead; the cast drops the bits
    // above it.
    bytes[0] = static_cast<char>(length == 1 ? character : 0xFF00 >> length | character);
    return bytes;
}

bool is_valid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto [character, length] = decode_at(text, offset);
        // The replacement character itself takes three bytes.
        if (character == replacement && length == 1) return false;
        offset += length;
    }
    return true;
}

std::size_t count(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++characters;
    return characters;
}

std::size_t next(std::string_view text, std::size_t offset) {
    return offset < text.size() ? offset + decode_at(text, offset).length : text.size();
}

std::size_t previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // The longest comes first, because the last byte of a sequence also decodes alone, with length
    // 1. Requiring the exact length makes the character end right at the offset.
    for (std::size_t length = std::min(offset, longest_sequence); length > 0; --length) {
        if (length == 1 || decode_at(text, offset - length).length == length) return offset - length;
    }
    return 0;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) offset = next(text, offset);
    return text.substr(0, offset);
}

bool is_control(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return character < U' ' || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x2028, 0x202E) ||
           within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || character == 0xFEFF;
}

}  // namespace engine::utf8
