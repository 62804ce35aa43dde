#include "Engine/scene/Damage.h"

#include <algorithm>
#include <array>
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

// A pixel this far beyond the target is as good as any further one, and edges held within it, and the
// distances between them, fit in an int.
constexpr float farthest_pixel = 1 << 29;

int pixel_at_or_before(float at) {
    return static_cast<int>(std::floor(std::clamp(at, -farthest_pixel, farthest_pixel)));
}

int pixel_at_or_after(float at) {
    return static_cast<int>(std::ceil(std::clamp(at, -farthest_pixel, farthest_pixel)));
}

PixelRect bounds_of(std::span<const Vertex> quad) {
    float left = quad[0].position.x, right = left, top = quad[0].position.y, bottom = top;
    for (const Vertex& corner : quad.subspan(1)) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const int x = pixel_at_or_before(left);
    const int y = pixel_at_or_before(top);
    return {x, y, pixel_at_or_after(right) - x, pixel_at_or_after(bottom) - y};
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

// A texture has at most this many blocks a side, so that a corner between them fits in `block_corner_bits`.
constexpr int most_blocks_a_side = 64;
constexpr int block_corner_bits = 7;
static_assert(most_blocks_a_side < 1 << block_corner_bits);
static_assert(most_blocks_a_side <= 64, "a row of blocks fits in a word");

// Large textures have larger blocks, so that a question about a tile's worth of them stays cheap. A side is a
// power of two, so that finding a texel's block is a shift.
int opacity_block_of(const Bitmap& bitmap) {
    const int side = (std::max(bitmap.width, bitmap.height) + most_blocks_a_side - 1) / most_blocks_a_side;
    return static_cast<int>(
        std::bit_ceil(static_cast<unsigned>(std::max(DamageTracker::opacity_block, side))));
}

// A texture's blocks that are not opaque, or those that are not clear, a word of bits a row of blocks: the
// two tables of `Texture::clear_blocks`, one after the other. The opaque blocks are those of a row that are
// not marked as not opaque. A rectangle of blocks is given by its first column and row and those past its
// last. Both tables of the largest texture take 1 KiB: a question reads a word a row of its blocks, and the
// tables of a frame's textures take few lines of the cache.
//
// What is asked of a quad's whole part of the texture is kept in `Texture::block_answers`, a question and its
// answer a slot: a quad that moves asks the same of its texture as before, which the answers kept by its
// place do not know. A question whose slot holds another is worked out, and takes it. The slots are few, so
// that they share a line or two of the cache. What is asked of each tile is not kept: a quad's tiles ask of
// neighbouring blocks, which share the tables' lines, where the slots of so many questions would be
// scattered.
class BlockTable {
public:
    enum Kind { not_opaque, not_clear, opaque };
    using Blocks = std::array<int, 4>;

    // Of a texture with both tables.
    BlockTable(const Texture& texture, Kind kind)
        : block(opacity_block_of(texture.bitmap)),
          _kind(kind),
          _shift(std::countr_zero(static_cast<unsigned>(block))),
          _rows((texture.bitmap.height + block - 1) >> _shift),
          _last_x(static_cast<float>(texture.bitmap.width - 1)),
          _last_y(static_cast<float>(texture.bitmap.height - 1)),
          _bits(texture.clear_blocks.data() + (kind == not_clear) * static_cast<std::size_t>(_rows)),
          _answers(texture.block_answers) {}

    // The block that holds a texel, or the nearest one; beyond the texture, its edge's.
    int column_of(float texel) const { return block_of(texel, _last_x); }
    int row_of(float texel) const { return block_of(texel, _last_y); }
    // The blocks that hold any texel from `low` to `high`, a texel further on each side for filtering.
    Blocks around(Vec2 low, Vec2 high) const {
        return {column_of(low.x - 1), row_of(low.y - 1), column_of(high.x + 1) + 1, row_of(high.y + 1) + 1};
    }

    // Whether none of the blocks counts.
    bool none_within(const Blocks& blocks) const {
        const std::uint64_t columns = _columns_mask(blocks);
        for (int row = blocks[1]; row < blocks[3]; ++row) {
            if (_row(row) & columns) return false;
        }
        return true;
    }
    // The same, of a quad's whole part of the texture, which it asks again as it moves.
    bool none_within_part(const Blocks& blocks) const {
        return _answer(blocks, _kind, [&] { return none_within(blocks) ? 1u : 0u; }) != 0;
    }
    // The least rectangle that holds all the blocks that count among these, if any does.
    std::optional<Blocks> counted_within(const Blocks& blocks) const {
        const std::uint32_t found = _answer(blocks, kinds + _kind, [&]() -> std::uint32_t {
            const std::uint64_t columns = _columns_mask(blocks);
            std::uint64_t counted = 0;
            int first_row = 0, end_row = 0;
            for (int row = blocks[1]; row < blocks[3]; ++row) {
                const std::uint64_t bits = _row(row) & columns;
                if (!bits) continue;
                if (!counted) first_row = row;
                end_row = row + 1;
                counted |= bits;
            }
            if (!counted) return 0;
            const int end_column = static_cast<int>(std::bit_width(counted));
            return found_mark | _packed({std::countr_zero(counted), first_row, end_column, end_row});
        });
        if (found == 0) return std::nullopt;
        const auto corner = [found](int at) {
            return static_cast<int>(found >> (block_corner_bits * at) & corner_mask);
        };
        return Blocks{corner(0), corner(1), corner(2), corner(3)};
    }

    const int block;

private:
    static constexpr int answer_slots_log2 = 4;
    static constexpr int kinds = opaque + 1;
    // A question's four corners, then which question it is, then the mark of a slot that was asked.
    static constexpr std::uint32_t corner_mask = (1u << block_corner_bits) - 1;
    static constexpr int question_shift = 4 * block_corner_bits;
    static constexpr std::uint32_t asked_mark = 1u << 31;
    static_assert(2 * kinds <= asked_mark >> question_shift, "the questions fit below the mark");
    // Tells a rectangle, whose corners may all be 0, from none.
    static constexpr std::uint32_t found_mark = 1u << question_shift;
    // 2^64 over the golden ratio: multiplied by it, neighbouring questions fall far apart among the slots.
    static constexpr std::uint64_t spreading = 0x9e3779b97f4a7c15;

    // The blocks of a row that count, of those that the texture has.
    std::uint64_t _row(int row) const { return _kind == opaque ? ~_bits[row] : _bits[row]; }
    // The columns of the blocks given, as bits.
    static std::uint64_t _columns_mask(const Blocks& blocks) {
        const int count = blocks[2] - blocks[0];
        if (count <= 0) return 0;
        return (count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << blocks[0];
    }
    // What is not a number counts as the first texel.
    int block_of(float texel, float last) const {
        return static_cast<int>(texel > 0 ? (texel < last ? texel : last) : 0) >> _shift;
    }

    static std::uint32_t _packed(const Blocks& blocks) {
        std::uint32_t packed = 0;
        for (int at = 0; at < 4; ++at)
            packed |= static_cast<std::uint32_t>(blocks[at]) << (block_corner_bits * at);
        return packed;
    }
    // A slot holds the question in its lower half, marked as asked, and the answer in its upper half.
    std::uint32_t _answer(const Blocks& blocks, int question, const auto& work) const {
        if (_answers.empty()) _answers.resize(std::size_t{1} << answer_slots_log2);
        const std::uint64_t asked =
            asked_mark | static_cast<std::uint32_t>(question) << question_shift | _packed(blocks);
        std::uint64_t& slot = _answers[(asked * spreading) >> (64 - answer_slots_log2)];
        if ((slot & 0xffffffff) == asked) return static_cast<std::uint32_t>(slot >> 32);
        const std::uint32_t answer = work();
        slot = asked | std::uint64_t{answer} << 32;
        return answer;
    }

    Kind _kind;
    int _shift, _rows;
    float _last_x, _last_y;
    const std::uint64_t* _bits;
    std::vector<std::uint64_t>& _answers;
};

// Whether a texture has both tables: one that is opaque all over has none.
bool has_tables(const Texture& texture) {
    return texture.clear_blocks.size() > 1 && !is_pending(texture);
}

// Whether all the texture's pixels from `low` to `high` are opaque.
bool is_opaque(const Texture& texture, Vec2 low, Vec2 high) {
    if (texture.clear_blocks.size() == 1) return true;
    const BlockTable table(texture, BlockTable::not_opaque);
    return table.none_within_part(table.around(low, high));
}

// Whether the quad hides what lies beneath it wherever it draws: then drawing it without blending makes the
// same pixels.
bool hides_all_beneath(std::span<const Vertex> quad, const DrawList::Batch& batch) {
    if (batch.blend != Blend::normal ||
        !std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; }))
        return false;
    const Texture* const texture = batch.texture.get();
    if (!texture) return true;
    if (texture->clear_blocks.empty() || is_pending(*texture)) return false;
    const float width = static_cast<float>(texture->bitmap.width);
    const float height = static_cast<float>(texture->bitmap.height);
    const auto [left, right] = std::minmax({quad[0].uv.x, quad[1].uv.x, quad[2].uv.x, quad[3].uv.x});
    const auto [top, bottom] = std::minmax({quad[0].uv.y, quad[1].uv.y, quad[2].uv.y, quad[3].uv.y});
    return is_opaque(*texture, {left * width, top * height}, {right * width, bottom * height});
}

// A quad that touches more tiles than `few_tiles` is held to the part of its box that its texture can change,
// and one that touches more than `many_tiles` is asked of each of them. Below that, asking would cost more
// than it spares.
constexpr int few_tiles = 4;
constexpr int many_tiles = 16;

int tiles_under(const PixelRect& box) {
    return (box.width / DamageTracker::tile_side + 1) * (box.height / DamageTracker::tile_side + 1);
}

// Where a quad's texture can change pixels. Elsewhere its pixels are clear and leave what lies beneath as it
// was, since a premultiplied clear pixel adds nothing in either blend. The quad is the picture of its texture
// rectangle under one affine map (DrawList::add_quad): what a pixel's middle samples is found by the inverse
// map, a texel further on each side for filtering, and a pixel further on each side allows for rounding.
class Reach {
public:
    // A quad with no texture, or with one whose blocks are unknown or all opaque, reaches all of its box.
    Reach(std::span<const Vertex> quad, const Texture* texture, const PixelRect& box) : _box(box) {
        if (!texture || !has_tables(*texture)) return;
        // Lower left, lower right, upper left; the upper right is where the other three put it.
        const Vertex& origin = quad[0];
        const Vec2 across = quad[1].position - origin.position;
        const Vec2 up = quad[3].position - origin.position;
        const Vec2 fourth = origin.position + across + up;
        constexpr float slack = 1.f / 64;
        const float du = quad[1].uv.x - origin.uv.x;
        const float dv = quad[3].uv.y - origin.uv.y;
        const float determinant = across.x * up.y - across.y * up.x;
        if (du == 0 || dv == 0 || determinant == 0 || quad[1].uv.y != origin.uv.y ||
            quad[3].uv.x != origin.uv.x || quad[2].uv.x != quad[1].uv.x || quad[2].uv.y != quad[3].uv.y ||
            std::abs(fourth.x - quad[2].position.x) > slack ||
            std::abs(fourth.y - quad[2].position.y) > slack)
            return;
        _table.emplace(*texture, BlockTable::not_clear);
        const float width = static_cast<float>(texture->bitmap.width);
        const float height = static_cast<float>(texture->bitmap.height);
        // Along each edge from the origin, as a share of it.
        const float along_x = up.y / determinant, along_y = -up.x / determinant;
        const float up_x = -across.y / determinant, up_y = across.x / determinant;
        _u = {width * du * along_x, width * du * along_y,
              width * (origin.uv.x - du * (origin.position.x * along_x + origin.position.y * along_y))};
        _v = {height * dv * up_x, height * dv * up_y,
              height * (origin.uv.y - dv * (origin.position.x * up_x + origin.position.y * up_y))};
        _box = _reached(box);
    }

    const PixelRect& box() const { return _box; }

    // What x adds to u and to v over a column of tiles, or y over a row: the least and the most of each.
    using Parts = std::array<float, 4>;

    // Readies `reaches` for the tiles of the box, with room for their columns' and rows' parts kept by the
    // caller, so that asking costs no allocation.
    void ask_tiles(std::vector<Parts>& column_parts, std::vector<Parts>& row_parts) {
        if (!_table) return;
        _column_parts = &column_parts;
        _row_parts = &row_parts;
        const int side = DamageTracker::tile_side;
        _first_column = _box.x / side;
        _first_row = _box.y / side;
        const int columns = (_box.right() - 1) / side + 1 - _first_column;
        const int rows = (_box.bottom() - 1) / side + 1 - _first_row;
        column_parts.resize(static_cast<std::size_t>(columns));
        row_parts.resize(static_cast<std::size_t>(rows));
        for (int column = 0; column < columns; ++column) {
            const float left = static_cast<float>((_first_column + column) * side);
            column_parts[static_cast<std::size_t>(column)] = _parts(_u[0], _v[0], left, left + side);
        }
        for (int row = 0; row < rows; ++row) {
            const float top = static_cast<float>((_first_row + row) * side);
            row_parts[static_cast<std::size_t>(row)] = _parts(_u[1], _v[1], top, top + side);
        }
    }
    // Whether the quad can change any pixel of a tile of its box: whether any block that it samples there is
    // not clear.
    bool reaches(int row, int column) const {
        if (!_table) return true;
        const Parts& across = (*_column_parts)[static_cast<std::size_t>(column - _first_column)];
        const Parts& down = (*_row_parts)[static_cast<std::size_t>(row - _first_row)];
        return !_table->none_within(_blocks(across, down));
    }

private:
    // u or v of a point: x times the first, y times the second, and the third.
    using Linear = std::array<float, 3>;

    // u and v over a rectangle are each the sum of a part along x and a part along y, so that a tile's are
    // found from its column's and its row's.
    static Parts _parts(float to_u, float to_v, float low, float high) {
        const auto [u_low, u_high] = std::minmax({to_u * low, to_u * high});
        const auto [v_low, v_high] = std::minmax({to_v * low, to_v * high});
        return {u_low, u_high, v_low, v_high};
    }

    // The blocks sampled where x and y add those parts, from the first column and row to beyond the last.
    BlockTable::Blocks _blocks(const Parts& across, const Parts& down) const {
        const BlockTable& table = *_table;
        const float u_low = across[0] + down[0] + _u[2] - 1;
        const float u_high = across[1] + down[1] + _u[2] + 1;
        const float v_low = across[2] + down[2] + _v[2] - 1;
        const float v_high = across[3] + down[3] + _v[2] + 1;
        return {table.column_of(u_low), table.row_of(v_low), table.column_of(u_high) + 1,
                table.row_of(v_high) + 1};
    }

    // The blocks that the pixels of the area sample, from the first column and row to beyond the last.
    BlockTable::Blocks _sampled(const PixelRect& area) const {
        const float left = static_cast<float>(area.x), top = static_cast<float>(area.y);
        return _blocks(_parts(_u[0], _v[0], left, static_cast<float>(area.right())),
                       _parts(_u[1], _v[1], top, static_cast<float>(area.bottom())));
    }

    // The part of the area, inside the box, that the blocks that it samples and are not clear can reach.
    PixelRect _reached(const PixelRect& area) const {
        const BlockTable& table = *_table;
        const std::optional<BlockTable::Blocks> counted = table.counted_within(_sampled(area));
        if (!counted) return {};
        const auto [first_column, first_row, end_column, end_row] = *counted;
        // Those blocks, a texel wider, back in pixels: the inverse of the inverse map at their corners.
        const float block = static_cast<float>(table.block);
        const float seen_left = static_cast<float>(first_column) * block - 1;
        const float seen_right = static_cast<float>(end_column) * block + 1;
        const float seen_top = static_cast<float>(first_row) * block - 1;
        const float seen_bottom = static_cast<float>(end_row) * block + 1;
        const float determinant = _u[0] * _v[1] - _u[1] * _v[0];
        float low_x = INFINITY, high_x = -INFINITY, low_y = INFINITY, high_y = -INFINITY;
        for (const float u : {seen_left, seen_right}) {
            for (const float v : {seen_top, seen_bottom}) {
                const float du = u - _u[2], dv = v - _v[2];
                const float x = (du * _v[1] - dv * _u[1]) / determinant;
                const float y = (_u[0] * dv - _v[0] * du) / determinant;
                low_x = std::min(low_x, x);
                high_x = std::max(high_x, x);
                low_y = std::min(low_y, y);
                high_y = std::max(high_y, y);
            }
        }
        const int x = pixel_at_or_before(low_x) - 1;
        const int y = pixel_at_or_before(low_y) - 1;
        return PixelRect{x, y, pixel_at_or_after(high_x) + 1 - x, pixel_at_or_after(high_y) + 1 - y}
            .intersection(area)
            .intersection(_box);
    }

    PixelRect _box;
    std::optional<BlockTable> _table;
    Linear _u{}, _v{};
    int _first_column = 0, _first_row = 0;
    const std::vector<Parts>* _column_parts = nullptr;
    const std::vector<Parts>* _row_parts = nullptr;
};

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

// Whether a cover is opaque over each tile that it hides. Its u follows x alone and its v y alone, so the
// blocks beneath a tile are found once a column and once a row of them. A tile whose blocks reach beyond the
// least rectangle that holds the opaque blocks of the cover's whole part is not hidden, which needs no look
// into the table.
class HiddenBlocks {
public:
    // The first block and the one past the last, a column or a row of tiles at a time; kept by the caller,
    // so that asking costs no allocation.
    using Spans = std::vector<std::pair<int, int>>;

    HiddenBlocks(const Cover& cover, const Texture& texture, const PixelRect& hidden, const PixelRect& target,
                 Spans& columns, Spans& rows)
        : _table(texture, BlockTable::not_opaque), _hidden(hidden), _columns(columns), _rows(rows) {
        _columns.clear();
        _rows.clear();
        const auto [left_u, right_u] = std::minmax(cover.left_u, cover.right_u);
        const auto [top_v, bottom_v] = std::minmax(cover.top_v, cover.bottom_v);
        _core = BlockTable(texture, BlockTable::opaque)
                    .counted_within(_table.around({left_u, top_v}, {right_u, bottom_v}));
        const int side = DamageTracker::tile_side;
        const auto u_at = [&](int x) {
            return cover.left_u + (static_cast<float>(x) - cover.left) / (cover.right - cover.left) *
                                      (cover.right_u - cover.left_u);
        };
        const auto v_at = [&](int y) {
            return cover.top_v + (static_cast<float>(y) - cover.top) / (cover.bottom - cover.top) *
                                     (cover.bottom_v - cover.top_v);
        };
        // A texel further on each side, for filtering.
        for (int column = hidden.x; column < hidden.right(); ++column) {
            const auto [low, high] =
                std::minmax({u_at(column * side), u_at(std::min((column + 1) * side, target.right()))});
            _columns.push_back({_table.column_of(low - 1), _table.column_of(high + 1) + 1});
        }
        for (int row = hidden.y; row < hidden.bottom(); ++row) {
            const auto [low, high] =
                std::minmax({v_at(row * side), v_at(std::min((row + 1) * side, target.bottom()))});
            _rows.push_back({_table.row_of(low - 1), _table.row_of(high + 1) + 1});
        }
    }

    // Of a tile that it hides.
    bool hides(int row, int column) const {
        const auto [left, right] = _columns[static_cast<std::size_t>(column - _hidden.x)];
        const auto [top, bottom] = _rows[static_cast<std::size_t>(row - _hidden.y)];
        if (!_core) return false;
        const BlockTable::Blocks& core = *_core;
        return left >= core[0] && top >= core[1] && right <= core[2] && bottom <= core[3] &&
               _table.none_within({left, top, right, bottom});
    }

private:
    BlockTable _table;
    std::optional<BlockTable::Blocks> _core;
    PixelRect _hidden;
    Spans& _columns;
    Spans& _rows;
};

std::int64_t area(const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

// Until there are few enough, unites the two regions whose union covers the least that neither did, and after
// that as long as the union covers at most `free_area` more: each region costs every batch that touches it
// one more call, which costs more than drawing those pixels again. Weighing every pair costs the cube of
// their number, so many regions, as scattered changes in a dense window make, are first united in pairs of
// neighbours in reading order until a few times too many are left.
void merge_down_to(std::vector<PixelRect>& regions, std::size_t most) {
    constexpr std::int64_t free_area = 16 * DamageTracker::tile_side * DamageTracker::tile_side;
    constexpr std::size_t most_weighed_a_region = 2;
    while (regions.size() > most * most_weighed_a_region) {
        std::ranges::sort(regions, {}, [](const PixelRect& region) { return std::pair(region.y, region.x); });
        for (std::size_t pair = 0; pair < regions.size() / 2; ++pair)
            regions[pair] = regions[2 * pair].unite(regions[2 * pair + 1]);
        if (regions.size() % 2) regions[regions.size() / 2] = regions.back();
        regions.resize((regions.size() + 1) / 2);
    }
    // Each region's best partner among those after it: the first of those whose union adds the least. The
    // best pair of all is then the first region's whose partner adds the least, as a search of every pair in
    // order would find it, and a union changes only the partners of the regions that it touches.
    struct Partner {
        std::size_t index;
        std::int64_t added;
    };
    const auto added = [&regions](std::size_t first, std::size_t second) {
        return area(regions[first].unite(regions[second])) - area(regions[first]) - area(regions[second]);
    };
    std::vector<Partner> partners(regions.size());
    const auto find_partner = [&](std::size_t first) {
        Partner best{first, INT64_MAX};
        for (std::size_t second = first + 1; second < regions.size(); ++second) {
            const std::int64_t cost = added(first, second);
            if (cost < best.added) best = {second, cost};
        }
        partners[first] = best;
    };
    for (std::size_t first = 0; first < regions.size(); ++first) find_partner(first);
    while (regions.size() > 1) {
        std::size_t keep = 0;
        for (std::size_t first = 1; first + 1 < regions.size(); ++first) {
            if (partners[first].added < partners[keep].added) keep = first;
        }
        const std::size_t drop = partners[keep].index;
        if (regions.size() <= most && partners[keep].added > free_area) break;
        regions[keep] = regions[keep].unite(regions[drop]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(drop));
        partners.erase(partners.begin() + static_cast<std::ptrdiff_t>(drop));
        for (std::size_t first = 0; first < regions.size(); ++first) {
            Partner& partner = partners[first];
            if (partner.index > drop) --partner.index;
            // Those before the union may find it better than their partner, or lose theirs to it.
            if (first == keep || partner.index == keep || partner.index == drop) {
                find_partner(first);
            } else if (first < keep) {
                const std::int64_t cost = added(first, keep);
                if (cost < partner.added || (cost == partner.added && keep < partner.index))
                    partner = {keep, cost};
            }
        }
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
    const std::size_t rows = static_cast<std::size_t>((bitmap.height + block - 1) / block);
    std::vector<std::uint64_t>& bits = texture.clear_blocks;
    bits.assign(2 * rows, 0);
    texture.block_answers.clear();
    // One pass, a row of each block at a time: only the blocks whose answers are not yet known are read, and
    // a block's alphas are folded together without a branch, which the compiler does several at once.
    const int shift = std::countr_zero(static_cast<unsigned>(block));
    bool is_opaque_all_over = true;
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* const row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        std::uint64_t& not_opaque = bits[static_cast<std::size_t>(y >> shift)];
        std::uint64_t& not_clear = bits[rows + static_cast<std::size_t>(y >> shift)];
        for (int column = 0; column < columns; ++column) {
            const std::uint64_t bit = std::uint64_t{1} << column;
            if (not_opaque & not_clear & bit) continue;
            const int first = column << shift;
            const int end = std::min(first + block, bitmap.width);
            std::uint8_t all = 255, any = 0;
            for (int x = first; x < end; ++x) {
                all &= row[x].a;
                any |= row[x].a;
            }
            if (all != 255) {
                not_opaque |= bit;
                is_opaque_all_over = false;
            }
            if (any != 0) not_clear |= bit;
        }
    }
    // One word stands for a texture that is opaque all over, which most questions are about.
    if (is_opaque_all_over) bits.assign(1, 0);
}

const Damage& DamageTracker::compare(const DrawList& list, int width, int height) {
    ++_comparisons;
    const bool same_size = width == _damage.width && height == _damage.height && !_last_tiles.empty();
    // What was worked out for another size holds no longer.
    if (!same_size) _kept.clear();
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

void DamageTracker::_hash_tiles(const DrawList& list) {
    std::swap(_kept, _last_kept);
    std::swap(_answers, _last_answers);
    _kept.clear();
    _answers.clear();
    _last_kept_at = 0;
    _index_last_kept();
    _tiles.assign(static_cast<std::size_t>(_columns) * _rows, hash_seed);
    _damage.batch_bounds.clear();
    _damage.opaque_batches.clear();
    const PixelRect target{0, 0, _damage.width, _damage.height};
    const std::span<const Vertex> vertices = list.vertices();
    for (const DrawList::Batch& batch : list.batches()) {
        const PixelRect clip = pixels_inside(batch.clip).intersection(target);
        PixelRect& bounds = _damage.batch_bounds.emplace_back();
        std::vector<bool>::reference opaque = _damage.opaque_batches.emplace_back(true);
        if (clip.is_empty()) continue;
        const std::uint64_t shared = batch_hash(batch, clip, _comparisons);
        for (std::size_t first = batch.first_vertex; first < batch.first_vertex + batch.vertex_count;
             first += 4) {
            const std::span<const Vertex> quad = vertices.subspan(first, 4);
            const Texture* const texture = batch.texture.get();
            PixelRect box = bounds_of(quad).intersection(clip);
            if (box.is_empty()) continue;
            std::uint64_t hash = shared;
            for (const Vertex& corner : quad) hash = mix_bytes(hash, corner);
            hash = finish(hash);
            const std::optional<Cover> cover = cover_of(quad, batch);
            // Drawn without blending, a quad that is clear somewhere would not leave what lies beneath.
            const bool is_opaque_all_over = (opaque || cover) && hides_all_beneath(quad, batch);
            opaque = opaque && is_opaque_all_over;
            // What it hides no longer matters. Whether a tile is hidden is asked only of one that something
            // lies in already, and most covers are opaque all over, which one question settles for all their
            // tiles.
            const PixelRect hidden = cover ? tiles_inside(clip, *cover, target) : PixelRect{};
            const bool has_reach = tiles_under(box) > few_tiles && !is_opaque_all_over;
            const bool asks_hidden = cover && !is_opaque_all_over && !hidden.is_empty();
            const std::optional<std::size_t> kept =
                has_reach || asks_hidden
                    ? std::optional(_answers_for({hash, box, asks_hidden ? hidden : PixelRect{}, has_reach},
                                                 quad, texture))
                    : std::nullopt;
            if (kept && has_reach) box = _kept[*kept].reached;
            if (box.is_empty()) continue;
            bounds = bounds.unite(box);
            const Answer* const reaches =
                kept && _kept[*kept].asks_tiles ? &_answers[_kept[*kept].first] : nullptr;
            const std::size_t reach_columns =
                static_cast<std::size_t>((box.right() - 1) / tile_side - box.x / tile_side + 1);
            Answer* const hides = asks_hidden ? &_answers[_kept[*kept].first_hidden] : nullptr;
            std::optional<HiddenBlocks> blocks;
            const auto is_hidden = [&](int row, int column) {
                if (is_opaque_all_over) return true;
                Answer& answer =
                    hides[static_cast<std::size_t>((row - hidden.y) * hidden.width + column - hidden.x)];
                if (answer == Answer::unknown) {
                    if (!blocks)
                        blocks.emplace(*cover, *texture, hidden, target, _hidden_columns, _hidden_rows);
                    answer = blocks->hides(row, column) ? Answer::yes : Answer::no;
                }
                return answer == Answer::yes;
            };
            const Answer* reach_row = reaches;
            for (int row = box.y / tile_side; row <= (box.bottom() - 1) / tile_side; ++row) {
                std::uint64_t* const tiles = &_tiles[static_cast<std::size_t>(row) * _columns];
                const bool row_hidden = row >= hidden.y && row < hidden.bottom();
                const int first_column = box.x / tile_side;
                for (int column = first_column; column <= (box.right() - 1) / tile_side; ++column) {
                    if (reach_row && reach_row[column - first_column] == Answer::no) continue;
                    if (row_hidden && column >= hidden.x && column < hidden.right() &&
                        tiles[column] != hash_seed && is_hidden(row, column))
                        tiles[column] = hash_seed;
                    tiles[column] = mix(std::rotl(tiles[column], 1), hash);
                }
                if (reach_row) reach_row += reach_columns;
            }
        }
    }
}

std::size_t DamageTracker::_answers_for(const KeptQuad& key, std::span<const Vertex> quad,
                                        const Texture* texture) {
    const std::size_t index = _kept.size();
    KeptQuad& kept = _kept.emplace_back(key);
    // What a texture whose opacity is still unknown spares is asked again once it is known.
    if (texture && texture->clear_blocks.empty()) kept.hash = ~kept.hash;
    const auto same = [&kept](const KeptQuad& last) {
        return last.hash == kept.hash && last.box == kept.box && last.hidden == kept.hidden &&
               last.has_reach == kept.has_reach;
    };
    const KeptQuad* last = nullptr;
    // Most quads come in the same order as the last time.
    if (_last_kept_at < _last_kept.size() && same(_last_kept[_last_kept_at])) {
        last = &_last_kept[_last_kept_at];
    } else if (!_last_kept_index.empty()) {
        const std::size_t mask = _last_kept_index.size() - 1;
        for (std::size_t slot = kept.hash & mask; _last_kept_index[slot]; slot = (slot + 1) & mask) {
            const KeptQuad& candidate = _last_kept[_last_kept_index[slot] - 1];
            if (same(candidate)) {
                last = &candidate;
                break;
            }
        }
    }
    const std::size_t hidden_tiles = static_cast<std::size_t>(area(kept.hidden));
    if (last) {
        _last_kept_at = static_cast<std::size_t>(last - _last_kept.data()) + 1;
        kept.reached = last->reached;
        kept.asks_tiles = last->asks_tiles;
        kept.first = _answers.size();
        const auto from = _last_answers.begin() + static_cast<std::ptrdiff_t>(last->first);
        _answers.insert(_answers.end(), from,
                        from + static_cast<std::ptrdiff_t>(last->first_hidden - last->first + hidden_tiles));
        kept.first_hidden = kept.first + (last->first_hidden - last->first);
        return index;
    }
    kept.first = _answers.size();
    if (kept.has_reach) {
        Reach reach(quad, texture, kept.box);
        kept.reached = reach.box();
        kept.asks_tiles = !kept.reached.is_empty() && tiles_under(kept.reached) > many_tiles;
        if (kept.asks_tiles) {
            reach.ask_tiles(_reach_columns, _reach_rows);
            for (int row = kept.reached.y / tile_side; row <= (kept.reached.bottom() - 1) / tile_side;
                 ++row) {
                for (int column = kept.reached.x / tile_side;
                     column <= (kept.reached.right() - 1) / tile_side; ++column)
                    _answers.push_back(reach.reaches(row, column) ? Answer::yes : Answer::no);
            }
        }
    }
    kept.first_hidden = _answers.size();
    _answers.resize(_answers.size() + hidden_tiles, Answer::unknown);
    return index;
}

void DamageTracker::_index_last_kept() {
    _last_kept_index.clear();
    if (_last_kept.empty()) return;
    _last_kept_index.resize(std::bit_ceil(2 * _last_kept.size()));
    const std::size_t mask = _last_kept_index.size() - 1;
    for (std::size_t index = 0; index < _last_kept.size(); ++index) {
        std::size_t slot = _last_kept[index].hash & mask;
        while (_last_kept_index[slot]) slot = (slot + 1) & mask;
        _last_kept_index[slot] = static_cast<std::uint32_t>(index + 1);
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
