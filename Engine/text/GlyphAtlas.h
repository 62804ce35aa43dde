// Every letter that has been drawn, in white, on a few shared textures, so that texts draw in one batch.
#pragma once

#include <cstdint>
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

    // When all its pages are full, the atlas forgets the glyphs of the page least recently asked for, and
    // starts a new one: resizing the window leaves sizes behind that nobody asks for again.
    Glyph get(const Key& key);

    // How many glyphs have been rasterised, for checks that a frame makes none.
    std::size_t rasterised_count() const { return _rasterised_count; }

private:
    struct Stored {
        Glyph glyph;
        int page;  // its number among the pages started
    };

    Glyph _store(const Coverage& shape);
    void _start_page();

    std::map<Key, Stored> _glyphs;
    std::shared_ptr<Texture> _page;
    int _pages_started = 0;
    // Of each page that the atlas keeps: when one of its glyphs was last asked for.
    std::map<int, std::uint64_t> _page_uses;
    std::uint64_t _uses = 0;
    // Glyphs are put side by side on shelves.
    int _shelf_top = 0;
    int _shelf_height = 0;
    int _shelf_used = 0;
    std::size_t _rasterised_count = 0;
};

}  // namespace engine
