#include "Classes/ui/kit/FontConfig.h"

#include "Classes/data/Xml.h"

namespace {

float number(const XmlElement& element) {
    return static_cast<float>(element.integer().value_or(0));
}

engine::Color read_color(const XmlElement& effect) {
    const auto byte = [&](const char* name) {
        return static_cast<std::uint8_t>(effect[name].integer().value_or(0));
    };
    return {byte("r"), byte("g"), byte("b"), byte("a")};
}

FontConfig::Cfg read_style(const XmlElement& source) {
    FontConfig::Cfg style{source["name"].text()};
    if (const XmlElement shadow = source["shadow"]; !shadow.children().empty()) {
        style.shadow = {
            read_color(shadow), {number(shadow["w"]), number(shadow["h"])}, number(shadow["blurRadius"])};
    }
    if (const XmlElement outline = source["outline"]; !outline.children().empty()) {
        style.outline = {read_color(outline), number(outline["outlineSize"])};
    }
    if (const XmlElement glow = source["glow"]; !glow.children().empty()) style.glow = {read_color(glow)};
    return style;
}

}  // namespace

FontConfig* FontConfig::instance() {
    static FontConfig config(XmlDocument::load("data/font.xml"));
    return &config;
}

FontConfig::FontConfig(const XmlDocument& document) {
    for (const XmlElement& style : document.root().children()) {
        if (const auto key = style.number()) _styles[*key] = read_style(style);
    }
}

void FontConfig::process(engine::Text& text) const {
    const std::string& name = text.name();
    if (name.size() < 2 || name[0] != 'X') return;
    const auto defined = _styles.find(name[1] - '0');
    Cfg style = defined == _styles.end() ? Cfg{} : defined->second;
    style.size = text.style().size;
    text.set_style(std::move(style)).set_name(name.substr(2));
}
