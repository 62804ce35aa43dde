// The font files in use, each read once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/backend/FontFace.h"

namespace engine {

class Fonts {
public:
    static Fonts& instance();

    // The font of a style that names none, and the one for characters that a font lacks.
    void set_defaults(std::string font, std::string fallback);

    // A file that cannot be read is logged, once, and gives the default font; none if that fails too.
    FontFace* face(std::string_view file);
    // The face that shows the character: `preferred`, the default or the fallback. If none has it,
    // `preferred`.
    FontFace& face_for(char32_t character, FontFace& preferred);

private:
    FontFace* _load(std::string_view file);

    std::string _default_file;
    std::string _fallback_file;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> _faces;
};

}  // namespace engine
