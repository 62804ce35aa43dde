/*
 * Turns a text into positioned letters and lines, in ems, so that the result can be scaled to a
 * font size. measure() puts the characters on one endless line, line_length() decides how many of
 * them the next line takes, and lay_out_text() moves each line's letters back to start at 0. Lines
 * refer to letters by index, while a letter keeps its byte offset in the text.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "Engine/text/Fonts.h"
#include "Engine/text/Utf8.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

// A text must fit into its own measured width, rounding errors and all.
constexpr float tolerance = 0.001f;

// Scripts that are written without blanks, and may be broken between any two characters.
bool is_ideographic(char32_t character) {
    return character >= U'\u2E80' && character != utf8::replacement;
}

bool may_break_between(char32_t before, char32_t after) {
    constexpr std::u32string_view never_first = U" ,.!?:;)、。，．！？：；）》」』】”’…";
    constexpr std::u32string_view never_last = U"(（《「『【“‘";
    // Only the last blank of a run allows a break, so the whole run stays at the end of the line.
    if (before == U' ') return after != U' ';
    if (never_first.find(after) != never_first.npos || never_last.find(before) != never_last.npos)
        return false;
    // The test against '9' keeps a minus sign with its number: "-5" stays whole, while
    // "well-known" may break after the hyphen.
    return (before == U'-' && after > U'9') || is_ideographic(before) || is_ideographic(after);
}

// All characters on one endless line.
std::vector<Letter> measure(std::string_view text, FontFace& font) {
    std::vector<Letter> letters;
    float x = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        auto [character, length] = utf8::decode_at(text, offset);
        if (character == U'\t') character = U' ';
        // A control character keeps this null face and zero advance: it takes no room but still
        // has an offset.
        Letter letter{nullptr, character, offset, x, 0};
        if (!utf8::is_control(character)) {
            letter.face = &Fonts::instance().face_for(character, font);
            letter.advance = letter.face->advance(character);
            if (!letters.empty() && letters.back().face == letter.face && !is_ideographic(character)) {
                letter.x += letter.face->kerning(letters.back().character, character);
            }
        }
        letters.push_back(letter);
        x = letter.x + letter.advance;
        offset += length;
    }
    return letters;
}

// How many of the letters go on the next line, with its line feed. A word longer than the line is cut.
std::size_t line_length(std::span<const Letter> rest, float wrap) {
    std::size_t last_break = 0;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        const Letter& letter = rest[index];
        if (letter.character == U'\n') return index + 1;
        // The first letter is taken however narrow the wrap, so that each line makes progress and
        // the caller's loop ends.
        if (wrap <= 0 || index == 0) continue;
        if (may_break_between(rest[index - 1].character, letter.character)) last_break = index;
        const bool overflows = letter.x + letter.advance - rest.front().x > wrap + tolerance;
        // Blanks and control characters may hang over the edge. With letters 1 wide and a wrap of
        // 5, "abc def" overflows at 'e' and goes back to the break before 'd'.
        if (overflows && letter.face && letter.character != U' ') return last_break > 0 ? last_break : index;
    }
    return rest.size();
}

float line_width(std::span<const Letter> line, bool keep_blanks) {
    while (!keep_blanks && !line.empty() && (line.back().character == U' ' || !line.back().face)) {
        line = line.first(line.size() - 1);
    }
    return line.empty() ? 0 : line.back().x + line.back().advance;
}

}  // namespace

TextLayout lay_out_text(std::string_view text, std::string_view font, float wrap) {
    TextLayout layout;
    if (FontFace* const face = text.empty() ? nullptr : Fonts::instance().face(font)) {
        layout.letters = measure(text, *face);
        layout.cap_height = face->cap_height();
    }
    const std::span letters(layout.letters);
    for (std::size_t first = 0; first < letters.size();) {
        const auto line = letters.subspan(first, line_length(letters.subspan(first), wrap));
        const float start = line.front().x;
        // Must come before line_width(), which takes the last letter's x as measured from the
        // line's start.
        for (Letter& letter : line) letter.x -= start;
        // Without a wrap, blanks at the end count, so they widen the text.
        layout.lines.push_back({first, first + line.size(), line_width(line, wrap <= 0)});
        layout.width = std::max(layout.width, layout.lines.back().width);
        first += line.size();
    }
    // An empty text gets one line, and "a\n" gets a second, empty one, so there is always a last
    // line for a caret.
    if (letters.empty() || letters.back().character == U'\n') {
        layout.lines.push_back({letters.size(), letters.size(), 0});
    }
    return layout;
}

}  // namespace engine
