// A bitmap for the renderer, and the picture: a part of one, with its size in points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/scene/Geometry.h"

namespace engine {

// Of picture files, and of the sizes that sheets give in pixels.
inline constexpr float pixels_per_point = 2;

// Rows from the top, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

// Made without a renderer, so a scene can be built and played with no display. The renderer uploads the
// bitmap, keeps its own copy in `uploaded`, and may then free the pixels.
struct Texture {
    // Pixels from the top left corner.
    struct Region {
        int x, y, width, height;
    };

    // What a renderer keeps for one texture.
    struct Upload {
        virtual ~Upload() = default;
        virtual Bitmap read_back(const Region& region) const = 0;
    };

    explicit Texture(Bitmap source) : bitmap(std::move(source)) {}

    // New pixels for the same picture, as when the window's density changes. Those who hold it keep it,
    // and the renderer uploads it afresh.
    void replace(Bitmap source) {
        bitmap = std::move(source);
        uploaded.reset();
        changes.reset();
        clear_blocks.clear();
        block_answers.clear();
        prepared = false;
        ++generation;
    }
    // The same, with pixels that a renderer already holds in `filled`, and their opacity: the bitmap keeps
    // only their size.
    void replace(int width, int height, std::unique_ptr<Upload> filled, std::vector<std::uint64_t> opacity) {
        replace(Bitmap{width, height});
        uploaded = std::move(filled);
        clear_blocks = std::move(opacity);
    }

    Bitmap bitmap;
    // How often its pixels have been replaced: a picture kept from an earlier frame that shows it is stale.
    std::uint64_t generation = 0;
    std::unique_ptr<Upload> uploaded;
    // Present in a texture that is still being drawn into, whose pixels therefore stay: what to upload again.
    std::optional<std::vector<Region>> changes;
    // Which squares of DamageTracker's blocks are opaque, so that what lies wholly beneath them cannot be
    // seen: a word a row of blocks, whose bits from the lowest mark those of its blocks, from the left, that
    // are not. A second table of the same size follows, of the blocks that are not clear, outside which a
    // quad changes no pixel. One word stands for a texture that is opaque all over. Found while the pixels
    // of a texture that does not change are at hand, and empty while unknown.
    std::vector<std::uint64_t> clear_blocks;
    // What DamageTracker has worked out from those tables, kept with them. Emptied with them.
    mutable std::vector<std::uint64_t> block_answers;
    // Whether its pixels have been readied for the renderer already (Renderer::prepare), and so are no longer
    // straight.
    bool prepared = false;
    // Whether the picture cache holds some part of it sharper, to be drawn in its place (PictureCache.h).
    bool has_sharper_parts = false;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

// Holding a picture keeps its texture alive, whatever the cache drops. An empty picture draws nothing.
struct Picture {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};  // fractions of the texture, from its top left corner
    Size size;
    Insets slice;  // the borders that keep their size when the picture is stretched

    explicit operator bool() const { return texture != nullptr; }

    // Where a box, given in the picture's own points, lies in the texture.
    Rect uv_of(const Rect& box) const {
        const float u = uv.size.width / size.width;
        const float v = uv.size.height / size.height;
        return {uv.origin + Vec2{box.left() * u, (size.height - box.top()) * v},
                {box.size.width * u, box.size.height * v}};
    }
    Picture part(const Rect& box) const { return {texture, uv_of(box), box.size}; }
};

}  // namespace engine
