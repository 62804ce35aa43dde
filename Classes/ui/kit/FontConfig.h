// The numbered text styles of "data/font.xml". A layout asks for one by naming a text "X", the style's digit
// and the text's real name.
#pragma once

#include <map>

#include "Engine/widgets/Text.h"

class XmlDocument;

class FontConfig {
public:
    // A style's font and effects. The size stays the text's own.
    using Cfg = engine::TextStyle;

    static FontConfig* instance();
    // The styles of a document of the file's form.
    explicit FontConfig(const XmlDocument& document);

    // Gives the text its style and its real name. Any other text is left alone.
    void process(engine::Text& text) const;

private:
    std::map<int, Cfg> _styles;
};
