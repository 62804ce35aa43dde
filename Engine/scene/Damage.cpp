#include "Engine/scene/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr std::uint64_t hash_seed = 0xcbf29ce484222325;
constexpr std::uint64_t hash_prime = 0x100000001b3;

// Order matters: the same quads drawn in another order may make another picture.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * hash_prime;
}

// Spreads every bit of a quad's hash over the whole word, so that mixing two of them into a tile loses none.
std::uint64_t finish(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccd;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53;
    return hash ^ (hash >> 33);
}

template <class T>
std::uint64_t mix_bytes(std::uint64_t hash, const T& value) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
    std::memcpy(words, &value, sizeof(T));
    for (const std::uint32_t word : words) hash = mix(hash, word);
    return hash;
}

bool is_pending(const Texture& texture) {
    return texture.changes && !texture.changes->empty();
}

// What a batch's quads share.
std::uint64_t batch_hash(const DrawList::Batch& batch, const PixelRect& clip, std::uint64_t comparison) {
    std::uint64_t hash = mix(hash_seed, static_cast<std::uint64_t>(batch.blend));
    hash = mix_bytes(hash, clip);
    if (const Texture* texture = batch.texture.get()) {
        hash = mix(hash, reinterpret_cast<std::uintptr_t>(texture));
        hash = mix(hash, texture->generation);
        // Pixels written since the last upload may be anywhere that the texture is drawn: no comparison has
        // seen the same number.
        if (is_pending(*texture)) hash = mix(hash, comparison);
    }
    return hash;
}

PixelRect bounds_of(std::span<const Vertex> quad) {
    float left = quad[0].position.x, right = left, top = quad[0].position.y, bottom = top;
    for (const Vertex& corner : quad.subspan(1)) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

// A quad that hides all that lies beneath it, where it lies square to the target.
struct Cover {
    float left, top, right, bottom;
    // The texture's pixels at those edges.
    float left_u, top_v, right_u, bottom_v;
};

std::optional<Cover> cover_of(std::span<const Vertex> quad, const DrawList::Batch& batch) {
    const Texture* const texture = batch.texture.get();
    if (batch.blend != Blend::normal || (texture && (texture->clear_blocks.empty() || is_pending(*texture))))
        return {};
    if (!std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; })) return {};
    // Lower left, lower right, upper right, upper left, each edge along an axis.
    const auto& [lower_left, lower_right, upper_right, upper_left] =
        std::tie(quad[0].position, quad[1].position, quad[2].position, quad[3].position);
    if (lower_left.y != lower_right.y || upper_left.y != upper_right.y || lower_left.x != upper_left.x ||
        lower_right.x != upper_right.x)
        return {};
    const bool mirrored_x = lower_right.x < lower_left.x;
    const bool mirrored_y = lower_left.y < upper_left.y;
    const Vertex& left = mirrored_x ? quad[1] : quad[0];
    const Vertex& right = mirrored_x ? quad[0] : quad[1];
    const Vertex& top = mirrored_y ? quad[0] : quad[3];
    const Vertex& bottom = mirrored_y ? quad[3] : quad[0];
    const float width = texture ? static_cast<float>(texture->bitmap.width) : 0;
    const float height = texture ? static_cast<float>(texture->bitmap.height) : 0;
    return Cover{left.position.x,   top.position.y,    right.position.x,   bottom.position.y,
                 left.uv.x * width, top.uv.y * height, right.uv.x * width, bottom.uv.y * height};
}

// Large textures have larger blocks, so that a question about a tile's worth of them stays cheap.
int opacity_block_of(const Bitmap& bitmap) {
    constexpr int most_blocks_a_side = 64;
    return std::max(DamageTracker::opacity_block,
                    (std::max(bitmap.width, bitmap.height) + most_blocks_a_side - 1) / most_blocks_a_side);
}

// A texture's blocks, asked whether a rectangle of them is opaque.
class OpacityGrid {
public:
    explicit OpacityGrid(const Texture& texture)
        : _clear(texture.clear_blocks),
          _block(opacity_block_of(texture.bitmap)),
          _columns((texture.bitmap.width + _block - 1) / _block),
          _rows((texture.bitmap.height + _block - 1) / _block) {}

    bool is_opaque_all_over() const { return _clear.size() == 1; }

    // The first and one past the last block that hold the pixels from `low` to `high` across or up the
    // texture. Filtering reaches a pixel beyond them.
    std::pair<int, int> columns_between(float low, float high) const { return _between(low, high, _columns); }
    std::pair<int, int> rows_between(float low, float high) const { return _between(low, high, _rows); }

    bool is_opaque(std::pair<int, int> columns, std::pair<int, int> rows) const {
        const auto [left, right] = columns;
        const auto [top, bottom] = rows;
        return _at(bottom, right) - _at(top, right) - _at(bottom, left) + _at(top, left) == 0;
    }

private:
    std::pair<int, int> _between(float low, float high, int count) const {
        const auto block_at = [this, count](float texel) {
            return std::clamp(static_cast<int>(std::floor(texel)) / _block, 0, count - 1);
        };
        return {block_at(low - 1), block_at(high + 1) + 1};
    }

    int _at(int row, int column) const {
        return _clear[static_cast<std::size_t>(row) * (_columns + 1) + column];
    }

    const std::vector<std::uint16_t>& _clear;
    int _block;
    int _columns;
    int _rows;
};

// Whether all the texture's pixels from `low` to `high` are opaque.
bool is_opaque(const Texture& texture, Vec2 low, Vec2 high) {
    const OpacityGrid grid(texture);
    return grid.is_opaque_all_over() ||
           grid.is_opaque(grid.columns_between(low.x, high.x), grid.rows_between(low.y, high.y));
}

// The tiles that lie whole inside both the clip and the cover, in tiles; a tile at the target's edge ends
// there.
PixelRect tiles_inside(const PixelRect& clip, const Cover& cover, const PixelRect& target) {
    const int side = DamageTracker::tile_side;
    // Held to the target first, as a cover may reach far beyond it.
    const auto pixel = [](float edge, int target_edge, auto round) {
        return static_cast<int>(round(std::clamp(edge, 0.f, static_cast<float>(target_edge))));
    };
    const auto ceil = [](float edge) { return std::ceil(edge); };
    const auto floor = [](float edge) { return std::floor(edge); };
    const int left = std::max(clip.x, pixel(cover.left, target.right(), ceil));
    const int top = std::max(clip.y, pixel(cover.top, target.bottom(), ceil));
    const int right = std::min(clip.right(), pixel(cover.right, target.right(), floor));
    const int bottom = std::min(clip.bottom(), pixel(cover.bottom, target.bottom(), floor));
    const auto first = [](int edge) { return (edge + side - 1) / side; };
    // Past the last whole tile, unless the target's edge cuts the next one short.
    const auto end = [](int edge, int target_edge) {
        return edge >= target_edge ? (edge + side - 1) / side : edge / side;
    };
    const int column = first(left), row = first(top);
    return {column, row, end(right, target.right()) - column, end(bottom, target.bottom()) - row};
}

// Which of its texture's blocks lie beneath each tile that a cover hides, found once a column and once a row,
// since the cover's u follows x alone and its v y alone.
class HiddenBlocks {
public:
    HiddenBlocks(const Cover& cover, const Texture& texture, const PixelRect& hidden, const PixelRect& target)
        : _grid(texture), _hidden(hidden) {
        const int side = DamageTracker::tile_side;
        const auto u_at = [&](int x) {
            return cover.left_u + (static_cast<float>(x) - cover.left) / (cover.right - cover.left) *
                                      (cover.right_u - cover.left_u);
        };
        const auto v_at = [&](int y) {
            return cover.top_v + (static_cast<float>(y) - cover.top) / (cover.bottom - cover.top) *
                                     (cover.bottom_v - cover.top_v);
        };
        for (int column = hidden.x; column < hidden.right(); ++column) {
            const auto [low, high] =
                std::minmax({u_at(column * side), u_at(std::min((column + 1) * side, target.right()))});
            _columns.push_back(_grid.columns_between(low, high));
        }
        for (int row = hidden.y; row < hidden.bottom(); ++row) {
            const auto [low, high] =
                std::minmax({v_at(row * side), v_at(std::min((row + 1) * side, target.bottom()))});
            _rows.push_back(_grid.rows_between(low, high));
        }
    }

    // Whether the cover is opaque over that tile, which it hides.
    bool hides(int row, int column) const {
        return _grid.is_opaque(_columns[static_cast<std::size_t>(column - _hidden.x)],
                               _rows[static_cast<std::size_t>(row - _hidden.y)]);
    }

private:
    OpacityGrid _grid;
    PixelRect _hidden;
    std::vector<std::pair<int, int>> _columns;
    std::vector<std::pair<int, int>> _rows;
};

std::int64_t area(const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

// Until there are few enough, unites the two regions whose union covers the least that neither did. Weighing
// every pair costs the cube of their number, so many regions, as scattered changes in a dense window make,
// are first united in pairs of neighbours in reading order until a few times too many are left.
void merge_down_to(std::vector<PixelRect>& regions, std::size_t most) {
    constexpr std::size_t most_weighed_a_region = 2;
    while (regions.size() > most * most_weighed_a_region) {
        std::ranges::sort(regions, {}, [](const PixelRect& region) { return std::pair(region.y, region.x); });
        for (std::size_t pair = 0; pair < regions.size() / 2; ++pair)
            regions[pair] = regions[2 * pair].unite(regions[2 * pair + 1]);
        if (regions.size() % 2) regions[regions.size() / 2] = regions.back();
        regions.resize((regions.size() + 1) / 2);
    }
    while (regions.size() > most) {
        std::size_t keep = 0, drop = 1;
        std::int64_t least = INT64_MAX;
        for (std::size_t first = 0; first < regions.size(); ++first) {
            for (std::size_t second = first + 1; second < regions.size(); ++second) {
                const std::int64_t added = area(regions[first].unite(regions[second])) -
                                           area(regions[first]) - area(regions[second]);
                if (added < least) std::tie(least, keep, drop) = std::tuple(added, first, second);
            }
        }
        regions[keep] = regions[keep].unite(regions[drop]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

PixelRect PixelRect::unite(const PixelRect& other) const {
    if (other.is_empty()) return *this;
    if (is_empty()) return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

PixelRect pixels_inside(const Rect& box) {
    const auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5f)); };
    const int left = edge(box.left());
    const int top = edge(box.origin.y);
    return {left, top, edge(box.right()) - left, edge(box.origin.y + box.size.height) - top};
}

void DamageTracker::note_opacity(Texture& texture) {
    const Bitmap& bitmap = texture.bitmap;
    if (texture.changes || bitmap.pixels.empty()) return;
    const int block = opacity_block_of(bitmap);
    const int columns = (bitmap.width + block - 1) / block;
    const int rows = (bitmap.height + block - 1) / block;
    // First each block's own count, one corner down and to the right of it.
    std::vector<std::uint16_t>& clear = texture.clear_blocks;
    clear.assign(static_cast<std::size_t>(columns + 1) * (rows + 1), 0);
    const auto at = [&clear, columns](int row, int column) -> std::uint16_t& {
        return clear[static_cast<std::size_t>(row) * (columns + 1) + column];
    };
    bool is_opaque_all_over = true;
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* const row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x) {
            if (row[x].a == 255) continue;
            at(y / block + 1, x / block + 1) = 1;
            is_opaque_all_over = false;
        }
    }
    // One count stands for a texture that is opaque all over, which most questions are about.
    if (is_opaque_all_over) {
        clear.assign(1, 0);
        return;
    }
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column)
            at(row, column) += at(row - 1, column) + at(row, column - 1) - at(row - 1, column - 1);
    }
}

const Damage& DamageTracker::compare(const DrawList& list, int width, int height) {
    ++_comparisons;
    const bool same_size = width == _damage.width && height == _damage.height && !_last_tiles.empty();
    if (!same_size) _covers.clear();
    _damage.width = width;
    _damage.height = height;
    _columns = (width + tile_side - 1) / tile_side;
    _rows = (height + tile_side - 1) / tile_side;
    _hash_tiles(list);

    _damage.regions.clear();
    if (same_size) {
        _find_regions();
    } else {
        _damage.regions.push_back({0, 0, width, height});
    }
    std::swap(_tiles, _last_tiles);
    _last_textures.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture && (_last_textures.empty() || _last_textures.back() != batch.texture))
            _last_textures.push_back(batch.texture);
    }
    return _damage;
}

std::size_t DamageTracker::_answers_for(std::uint64_t quad, const PixelRect& hidden) {
    const std::size_t first = _answers.size();
    const auto last = std::ranges::find_if(_last_covers, [&](const CoverAnswers& cover) {
        return cover.quad == quad && cover.hidden == hidden;
    });
    const auto count = static_cast<std::ptrdiff_t>(area(hidden));
    if (last == _last_covers.end()) {
        _answers.resize(first + static_cast<std::size_t>(count), Answer::unknown);
    } else {
        const auto from = _last_answers.begin() + static_cast<std::ptrdiff_t>(last->first);
        _answers.insert(_answers.end(), from, from + count);
    }
    _covers.push_back({quad, hidden, first});
    return first;
}

void DamageTracker::_hash_tiles(const DrawList& list) {
    std::swap(_covers, _last_covers);
    std::swap(_answers, _last_answers);
    _covers.clear();
    _answers.clear();
    _tiles.assign(static_cast<std::size_t>(_columns) * _rows, hash_seed);
    _damage.batch_bounds.clear();
    const PixelRect target{0, 0, _damage.width, _damage.height};
    const std::span<const Vertex> vertices = list.vertices();
    for (const DrawList::Batch& batch : list.batches()) {
        const PixelRect clip = pixels_inside(batch.clip).intersection(target);
        PixelRect& bounds = _damage.batch_bounds.emplace_back();
        if (clip.is_empty()) continue;
        const std::uint64_t shared = batch_hash(batch, clip, _comparisons);
        for (std::size_t first = batch.first_vertex; first < batch.first_vertex + batch.vertex_count;
             first += 4) {
            const std::span<const Vertex> quad = vertices.subspan(first, 4);
            const PixelRect box = bounds_of(quad).intersection(clip);
            if (box.is_empty()) continue;
            bounds = bounds.unite(box);
            std::uint64_t hash = shared;
            for (const Vertex& corner : quad) hash = mix_bytes(hash, corner);
            hash = finish(hash);
            const std::optional<Cover> cover = cover_of(quad, batch);
            // What it hides no longer matters. Whether it is opaque is asked only of tiles that something
            // lies in already: most covers are opaque all over, which one question settles for all their
            // tiles.
            const PixelRect hidden = cover ? tiles_inside(clip, *cover, target) : PixelRect{};
            std::optional<bool> is_opaque_all_over;
            std::optional<std::size_t> answers;
            std::optional<HiddenBlocks> blocks;
            const auto hides = [&](int row, int column) {
                const Texture* const texture = batch.texture.get();
                if (!is_opaque_all_over) {
                    is_opaque_all_over = !texture || is_opaque(*texture,
                                                               {std::min(cover->left_u, cover->right_u),
                                                                std::min(cover->top_v, cover->bottom_v)},
                                                               {std::max(cover->left_u, cover->right_u),
                                                                std::max(cover->top_v, cover->bottom_v)});
                }
                if (*is_opaque_all_over) return true;
                if (!answers) answers = _answers_for(hash, hidden);
                Answer& answer =
                    _answers[*answers +
                             static_cast<std::size_t>((row - hidden.y) * hidden.width + column - hidden.x)];
                if (answer == Answer::unknown) {
                    if (!blocks) blocks.emplace(*cover, *texture, hidden, target);
                    answer = blocks->hides(row, column) ? Answer::hidden : Answer::shown;
                }
                return answer == Answer::hidden;
            };
            for (int row = box.y / tile_side; row <= (box.bottom() - 1) / tile_side; ++row) {
                std::uint64_t* const tiles = &_tiles[static_cast<std::size_t>(row) * _columns];
                const bool row_hidden = row >= hidden.y && row < hidden.bottom();
                for (int column = box.x / tile_side; column <= (box.right() - 1) / tile_side; ++column) {
                    if (row_hidden && column >= hidden.x && column < hidden.right() &&
                        tiles[column] != hash_seed && hides(row, column))
                        tiles[column] = hash_seed;
                    tiles[column] = mix(std::rotl(tiles[column], 1), hash);
                }
            }
        }
    }
}

void DamageTracker::_find_regions() {
    // Runs of damaged tiles in a row, each grown downwards while the row below has the same run.
    std::vector<PixelRect> open;
    for (int row = 0; row < _rows; ++row) {
        std::vector<PixelRect> runs;
        for (int column = 0; column < _columns;) {
            const std::size_t at = static_cast<std::size_t>(row) * _columns + column;
            if (_tiles[at] == _last_tiles[at]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < _columns && _tiles[at + (column - first)] != _last_tiles[at + (column - first)])
                ++column;
            runs.push_back({first, row, column - first, 1});
        }
        std::vector<PixelRect> still_open;
        for (PixelRect& run : runs) {
            const auto above = std::ranges::find_if(
                open, [&run](const PixelRect& rect) { return rect.x == run.x && rect.width == run.width; });
            if (above == open.end()) {
                still_open.push_back(run);
            } else {
                ++above->height;
                still_open.push_back(*above);
                open.erase(above);
            }
        }
        for (const PixelRect& done : open) _damage.regions.push_back(done);
        open = std::move(still_open);
    }
    _damage.regions.insert(_damage.regions.end(), open.begin(), open.end());

    const PixelRect target{0, 0, _damage.width, _damage.height};
    for (PixelRect& region : _damage.regions) {
        region = PixelRect{region.x * tile_side, region.y * tile_side, region.width * tile_side,
                           region.height * tile_side}
                     .intersection(target);
    }
    merge_down_to(_damage.regions, most_regions);
}

}  // namespace engine
