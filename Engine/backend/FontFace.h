// One font file: its measures, in ems and so the same at every size, and its letters' shapes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/text/Coverage.h"

namespace engine {

class FontFace {
public:
    // Shapes come with this many columns a pixel, so that letters can be placed between pixels.
    static constexpr int columns_per_pixel = 4;
    static constexpr int size_steps_per_pixel = 4;

    // None if the bytes are no font.
    static std::unique_ptr<FontFace> open(std::string bytes);

    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);
    ~FontFace();

    bool has(char32_t character) const;
    float cap_height() const { return _cap_height; }
    float advance(char32_t character);
    float kerning(char32_t first, char32_t second);

    // `size` is the em, in steps. A letter is drawn at several shifts, and often with a shadow or an outline
    // too, all from one shape, so the shapes are kept; until they weigh too much, when they are all let go.
    const Coverage& shape(char32_t character, int size);

private:
    Coverage _render(char32_t character, int size);

    std::unique_ptr<Handles> _handles;
    float _cap_height = 0;
    int _drawing_size = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Coverage> _shapes;
    std::size_t _shape_bytes = 0;
};

}  // namespace engine
