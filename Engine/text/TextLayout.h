// Breaks a text into lines and places its characters. It works in ems, so the window's scale plays no part.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class FontFace;

struct TextLayout {
    struct Letter {
        FontFace* face;  // none for a character that takes no room
        char32_t character;
        std::size_t offset;  // in the text's bytes
        float x;             // from the line's start
        float advance;
    };
    struct Line {
        std::size_t first;
        std::size_t end;
        float width;  // without the blanks at which it was wrapped
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float width = 0;
    float cap_height = 0;
};

// A `wrap` of 0 breaks lines only where the text does.
TextLayout lay_out_text(std::string_view text, std::string_view font, float wrap);

}  // namespace engine
