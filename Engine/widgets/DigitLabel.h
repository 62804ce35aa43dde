// A short text drawn from a strip of equally wide glyph pictures, for numbers that need more art than a font.
#pragma once

#include "Engine/widgets/Widget.h"

namespace engine {

class DigitLabel : public Widget {
public:
    // The strip's glyphs stand for consecutive characters from `first`. Any other character is a gap.
    DigitLabel(std::string_view strip, Size cell, char first = '0');

    const std::string& text() const { return _text; }
    DigitLabel& set_text(std::string text);

    std::string shown_text() const override { return _text; }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<DigitLabel>(*this); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Picture _strip;
    Size _cell;
    char _first;
    std::string _text;
};

}  // namespace engine
