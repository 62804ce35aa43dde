// Where a frame's picture may differ from the last one's, found by comparing their draw lists tile by tile,
// so that a renderer that keeps its picture between frames draws again only there. It knows no renderer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/scene/DrawList.h"

namespace engine {

// Whole pixels from the target's top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool is_empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PixelRect intersection(const PixelRect& other) const;
    // The smallest that holds both; an empty one adds nothing.
    PixelRect unite(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// The pixels whose middles lie inside, which are those that a triangle with these edges would fill.
PixelRect pixels_inside(const Rect& box);

struct Damage {
    // The target's size.
    int width = 0;
    int height = 0;
    // What to clear and draw again, each whole. None when the picture would equal the last one.
    std::vector<PixelRect> regions;
    // What each batch of the list may change, in the order of the batches.
    std::vector<PixelRect> batch_bounds;
    // Whether each batch hides what lies beneath it wherever it draws, so that it makes the same pixels drawn
    // without blending.
    std::vector<bool> opaque_batches;
};

class DamageTracker {
public:
    // A side of the square tiles that are compared, in pixels.
    static constexpr int tile_side = 32;
    // More regions than this are merged, since each costs every batch that touches it one more call.
    static constexpr std::size_t most_regions = 32;

    // A side of the smallest squares of a texture's pixels whose opacity is noted.
    static constexpr int opacity_block = 8;

    // Notes which of the texture's blocks are opaque, while its pixels are at hand. Only a texture that does
    // not change can hide what lies beneath it.
    static void note_opacity(Texture& texture);

    // Compares the list with the one given last time. The first list, and one for a target of another size,
    // is damaged all over.
    const Damage& compare(const DrawList& list, int width, int height);

private:
    // The answers about a quad that cost a look into its texture's opacity: where it can change pixels, and
    // which of the tiles that it covers it hides.
    enum class Answer : std::uint8_t { unknown, no, yes };
    struct KeptQuad {
        // Its hash, which holds its texture; its box, inside its clip; the tiles that it covers whole, if
        // it is a cover; and whether it is held to the part of its box that its texture can change.
        std::uint64_t hash;
        PixelRect box, hidden;
        bool has_reach;
        // That part, whether it was asked tile by tile, and where its answers begin in `_answers`: one a tile
        // of that part if so, then one a hidden tile.
        PixelRect reached{};
        bool asks_tiles = false;
        std::size_t first = 0, first_hidden = 0;
    };

    void _hash_tiles(const DrawList& list);
    void _find_regions();
    // Where in `_kept` the quad's answers lie: those of the last comparison if the same quad was there, and
    // otherwise new ones.
    std::size_t _answers_for(const KeptQuad& key, std::span<const Vertex> quad, const Texture* texture);
    void _index_last_kept();

    Damage _damage;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint64_t> _tiles;
    std::vector<std::uint64_t> _last_tiles;
    // The textures of the last list, held so that no new texture can take the place of one of them in memory
    // and pass for it.
    std::vector<std::shared_ptr<Texture>> _last_textures;
    std::uint64_t _comparisons = 0;
    // Room for what a quad's questions work out a column and a row of tiles at a time, kept from one quad to
    // the next so that asking costs no allocation: the parts of a texture's u and v that each adds, and the
    // blocks of a cover beneath each.
    std::vector<std::array<float, 4>> _reach_columns, _reach_rows;
    std::vector<std::pair<int, int>> _hidden_columns, _hidden_rows;
    // The answers about the quads of this list and of the last one, so that a quad that stands where it stood
    // is not asked again; a hidden tile is asked only once something lies beneath it. The last ones are found
    // by their hash, through an index of open addressing, and most quads come in the same order as before.
    std::vector<KeptQuad> _kept, _last_kept;
    std::vector<Answer> _answers, _last_answers;
    std::vector<std::uint32_t> _last_kept_index;
    std::size_t _last_kept_at = 0;
};

}  // namespace engine
