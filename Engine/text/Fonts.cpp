/*
 * Opens font files when they are first asked for and keeps the outcome, failures included, in one
 * map by file name that both lookups share.
 */
#include "Engine/text/Fonts.h"

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace engine {

Fonts& Fonts::instance() {
    static Fonts fonts;
    return fonts;
}

void Fonts::set_defaults(std::string font, std::string fallback) {
    _default_file = std::move(font);
    _fallback_file = std::move(fallback);
}

FontFace* Fonts::face(std::string_view file) {
    FontFace* const named = _load(file);
    return named ? named : _load(_default_file);
}

FontFace& Fonts::face_for(char32_t character, FontFace& preferred) {
    if (preferred.has(character)) return preferred;
    for (const std::string* file : {&_default_file, &_fallback_file}) {
        if (FontFace* other = _load(*file); other && other->has(character)) return *other;
    }
    return preferred;
}

FontFace* Fonts::_load(std::string_view file) {
    // An empty name gives none without a log entry, and face() then turns to the default.
    if (file.empty()) return nullptr;
    if (const auto known = _faces.find(file); known != _faces.end()) return known->second.get();

    auto bytes = Files::instance().read(file);
    auto face = bytes ? FontFace::open(std::move(*bytes)) : nullptr;
    if (!face) log::error(bytes ? "malformed font " : "missing font ", file);
    // A failure is stored as null, so the file is neither read nor logged again. The map owns the
    // faces.
    return _faces.emplace(file, std::move(face)).first->second.get();
}

}  // namespace engine
