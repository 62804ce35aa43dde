// Every letter that has been drawn, in white, on a few shared textures, so that texts draw in one batch.
#pragma once

#include <map>
#include <memory>

#include "Engine/backend/FontFace.h"
#include "Engine/scene/Texture.h"

namespace engine {

// Holding a glyph keeps its page alive, whatever the atlas forgets. A blank has no page.
struct Glyph {
    std::shared_ptr<Texture> page;
    Rect uv;
    Rect box;  // pixels from the pen, with y up
};

class GlyphAtlas {
public:
    // Larger letters are drawn at this size and stretched.
    static constexpr float largest_em = 256;

    // Lengths are in FontFace's size steps.
    struct Key {
        FontFace* face;
        char32_t character;
        int size;
        int shift;  // columns of FontFace's shapes, to the right
        int spread;
        int blur;
        auto operator<=>(const Key&) const = default;
    };

    static GlyphAtlas& instance();

    Glyph get(const Key& key);

    // How many glyphs have been rasterised, for checks that a frame makes none.
    std::size_t rasterised_count() const { return _rasterised_count; }

private:
    Glyph _store(const Coverage& shape);
    void _start_page();

    std::map<Key, Glyph> _glyphs;
    std::shared_ptr<Texture> _page;
    int _page_count = 0;
    // Glyphs are put side by side on shelves.
    int _shelf_top = 0;
    int _shelf_height = 0;
    int _shelf_used = 0;
    std::size_t _rasterised_count = 0;
};

}  // namespace engine
