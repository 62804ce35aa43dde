#include "Engine/scene/Damage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr int width = 960;
constexpr int height = 640;
constexpr int tile = DamageTracker::tile_side;

// Squares of 10 points, which are pixels here, over a texture on the whole target, and a cover over them all.
class DamageTest : public testing::Test {
protected:
    const Damage& compare(std::vector<Vec2> squares, const std::shared_ptr<Texture>& cover = nullptr,
                          Color tint = colors::white, Rect cover_box = {{}, design_size}) {
        list.begin({{}, design_size});
        list.add_quad(backdrop, {{0, 0}, {1, 1}}, {{}, design_size}, list.view(), colors::white);
        for (const Vec2 at : squares) list.add_fill({at, {10, 10}}, {list.view()}, colors::black);
        if (cover) list.add_quad(cover, {{0, 0}, {1, 1}}, cover_box, list.view(), tint);
        return tracker.compare(list, width, height);
    }

    // Opaque but for a clear square, in the middle of the target unless told otherwise.
    static Bitmap pixels_with_hole(int left = 460) {
        Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::white)};
        for (int y = 300; y < 340; ++y) std::fill_n(&bitmap.pixels[y * width + left], 40, colors::clear);
        return bitmap;
    }

    static std::shared_ptr<Texture> cover_with_hole() {
        auto texture = std::make_shared<Texture>(pixels_with_hole());
        DamageTracker::note_opacity(*texture);
        return texture;
    }

    static std::int64_t area(const std::vector<PixelRect>& regions) {
        std::int64_t sum = 0;
        for (const PixelRect& region : regions)
            sum += static_cast<std::int64_t>(region.width) * region.height;
        return sum;
    }

    // The pixel at the middle of a square, from the top left corner.
    static bool holds(const std::vector<PixelRect>& regions, Vec2 square) {
        const PixelRect middle{static_cast<int>(square.x) + 5, height - static_cast<int>(square.y) - 5, 1, 1};
        return std::ranges::any_of(
            regions, [&](const PixelRect& region) { return region.intersection(middle) == middle; });
    }

    // The columns of tiles, along a row through y = 220, that a texture drawn in `box` over the backdrop
    // damages as it fades.
    std::vector<int> columns_that_a_fade_damages(const std::shared_ptr<Texture>& texture, const Rect& box) {
        const auto compare_faded = [&](Color tint) -> const Damage& {
            list.begin({{}, design_size});
            list.add_quad(backdrop, {{0, 0}, {1, 1}}, {{}, design_size}, list.view(), colors::white);
            list.add_quad(texture, {{0, 0}, {1, 1}}, box, list.view(), tint);
            return tracker.compare(list, width, height);
        };
        compare_faded(colors::white.faded(0.5f));
        const Damage& damage = compare_faded(colors::white.faded(0.25f));
        std::vector<int> columns;
        for (int column = 0; column < width / tile; ++column) {
            if (holds(damage.regions, {column * tile + 10.f, 220})) columns.push_back(column);
        }
        return columns;
    }

    std::shared_ptr<Texture> backdrop =
        std::make_shared<Texture>(Bitmap{2, 2, std::vector(4, colors::white)});
    DrawList list;
    DamageTracker tracker;
};

TEST_F(DamageTest, TheFirstFrameAndAnotherSizeAreDamagedAllOverAndAStillOneNowhere) {
    EXPECT_EQ(compare({{100, 100}}).regions, (std::vector<PixelRect>{{0, 0, width, height}}));
    EXPECT_THAT(compare({{100, 100}}).regions, testing::IsEmpty());
    EXPECT_EQ(tracker.compare(list, 500, 300).regions, (std::vector<PixelRect>{{0, 0, 500, 300}}));
}

TEST_F(DamageTest, AMoveDamagesTheTilesThatItLeavesAndEnters) {
    compare({{100, 100}, {800, 500}});
    const std::vector<PixelRect> regions = compare({{100, 100}, {803, 500}}).regions;
    EXPECT_TRUE(holds(regions, {800, 500}));
    EXPECT_FALSE(holds(regions, {100, 100}));
    EXPECT_LE(area(regions), 4 * tile * tile);
}

TEST_F(DamageTest, ManyScatteredChangesMergeIntoFewRegionsThatHoldThemAll) {
    std::vector<Vec2> squares;
    for (int index = 0; index < 40; ++index) squares.push_back({index * 23 % 950, index * 67 % 630});
    compare(squares);
    for (Vec2& square : squares) square.x += 1;
    const std::vector<PixelRect> regions = compare(squares).regions;
    EXPECT_LE(regions.size(), DamageTracker::most_regions);
    for (const Vec2 square : squares) EXPECT_TRUE(holds(regions, square)) << square.x << "," << square.y;
}

// Each region costs every batch that touches it one more call: changes near each other are drawn as one, far
// apart as two.
TEST_F(DamageTest, NearChangesAreOneRegionAndFarOnesTwo) {
    compare({{100, 100}, {180, 100}, {800, 500}});
    const std::vector<PixelRect> regions = compare({{103, 100}, {183, 100}, {803, 500}}).regions;
    ASSERT_EQ(regions.size(), 2u);
    for (const Vec2 square : {Vec2{100, 100}, Vec2{180, 100}, Vec2{800, 500}})
        EXPECT_TRUE(holds(regions, square)) << square.x << "," << square.y;
}

// As many small things moving apart in a dense window make, which are paired before they are weighed.
TEST_F(DamageTest, HundredsOfScatteredChangesMergeIntoFewRegionsThatHoldThemAll) {
    constexpr int dense = 2;
    constexpr int count = 600;
    const auto compare_dots = [&](float shift) -> const Damage& {
        list.begin({{}, {width * dense, height * dense}});
        for (int index = 0; index < count; ++index) {
            const Vec2 at{static_cast<float>(index * 197 % 950) + shift,
                          static_cast<float>(index * 113 % 630)};
            list.add_fill({at, {3, 3}}, {list.view()}, colors::black);
        }
        return tracker.compare(list, width * dense, height * dense);
    };
    compare_dots(0);
    const std::vector<PixelRect> regions = compare_dots(0.5f).regions;
    EXPECT_LE(regions.size(), DamageTracker::most_regions);
    for (int index = 0; index < count; ++index) {
        const PixelRect dot{index * 197 % 950 * dense + 1, (height - index * 113 % 630 - 2) * dense, 1, 1};
        EXPECT_TRUE(std::ranges::any_of(regions, [&](const PixelRect& region) {
            return region.intersection(dot) == dot;
        })) << index;
    }
}

TEST_F(DamageTest, WhatAnOpaqueQuadHidesChangesNothing) {
    const auto cover = cover_with_hole();
    const Vec2 in_the_hole{470, 310};
    // On every side of the hole.
    const std::vector<Vec2> hidden = {{100, 100}, {800, 100}, {100, 500}, {800, 500}, {470, 100}, {800, 310}};
    const auto moved_by = [&](float shift) {
        std::vector<Vec2> squares = hidden;
        squares.push_back(in_the_hole);
        for (Vec2& square : squares) square.x += shift;
        return squares;
    };
    compare(moved_by(0), cover);
    const std::vector<PixelRect> regions = compare(moved_by(3), cover).regions;
    EXPECT_TRUE(holds(regions, in_the_hole));
    for (const Vec2 square : hidden) EXPECT_FALSE(holds(regions, square)) << square.x << "," << square.y;

    // A cover that ends inside a tile hides only the whole tiles before it.
    const Rect left_part{{}, {485, design_size.height}};
    compare({{100, 100}, {495, 100}}, cover, colors::white, left_part);
    const std::vector<PixelRect> beside =
        compare({{103, 100}, {498, 100}}, cover, colors::white, left_part).regions;
    EXPECT_TRUE(holds(beside, {495, 100})) << "beside the cover, in a tile that it reaches into";
    EXPECT_FALSE(holds(beside, {100, 100}));

    const auto opaque = std::make_shared<Texture>(Bitmap{4, 4, std::vector(16, colors::white)});
    DamageTracker::note_opacity(*opaque);
    compare({{100, 100}}, opaque);
    EXPECT_THAT(compare({{103, 100}}, opaque).regions, testing::IsEmpty()) << "under an opaque cover";

    // Clear but for the pixels from 320 to 640 across and 192 to 448 down: it hides the tiles whose pixels
    // sample only those, up to 609 across and 417 down, a texel further for filtering.
    Bitmap middle{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::clear)};
    for (int y = 192; y < 448; ++y) std::fill_n(&middle.pixels[y * width + 320], 320, colors::white);
    const auto framed = std::make_shared<Texture>(std::move(middle));
    DamageTracker::note_opacity(*framed);
    const Vec2 under_the_middle{580, 240};
    const Vec2 beyond_it{612, 240};
    compare({under_the_middle, beyond_it}, framed);
    const std::vector<PixelRect> framed_regions =
        compare({under_the_middle + Vec2{3, 0}, beyond_it + Vec2{3, 0}}, framed).regions;
    EXPECT_FALSE(holds(framed_regions, under_the_middle)) << "under the opaque middle";
    EXPECT_TRUE(holds(framed_regions, beyond_it)) << "under a tile that samples a clear pixel";

    // The same drawn two pixels a texel, opaque from texel 160 across and 96 down, which begin blocks: the
    // first column and row of pixels there mix in the clear texel before, and the tiles that hold them are
    // seen.
    Bitmap small{width / 2, height / 2,
                 std::vector(static_cast<std::size_t>(width) * height / 4, colors::clear)};
    for (int y = 96; y < 224; ++y) std::fill_n(&small.pixels[y * width / 2 + 160], 160, colors::white);
    const auto magnified = std::make_shared<Texture>(std::move(small));
    DamageTracker::note_opacity(*magnified);
    const Vec2 at_the_left_edge{322, 330};
    const Vec2 at_the_top_edge{400, 438};
    const Vec2 within{520, 270};
    compare({at_the_left_edge, at_the_top_edge, within}, magnified);
    const std::vector<PixelRect> magnified_regions =
        compare({at_the_left_edge + Vec2{3, 0}, at_the_top_edge + Vec2{3, 0}, within + Vec2{3, 0}}, magnified)
            .regions;
    EXPECT_TRUE(holds(magnified_regions, at_the_left_edge)) << "filtered with the clear texel on its left";
    EXPECT_TRUE(holds(magnified_regions, at_the_top_edge)) << "filtered with the clear texel above";
    EXPECT_FALSE(holds(magnified_regions, within));
    // Moved a quarter of a pixel on, the last column of pixels before its opaque part ends mixes in the clear
    // texel after it.
    const Rect a_little_on{{0.25f, 0}, design_size};
    const Vec2 at_the_right_edge{615, 330};
    compare({at_the_right_edge, within}, magnified, colors::white, a_little_on);
    const std::vector<PixelRect> moved_on_regions =
        compare({at_the_right_edge + Vec2{3, 0}, within + Vec2{3, 0}}, magnified, colors::white, a_little_on)
            .regions;
    EXPECT_TRUE(holds(moved_on_regions, at_the_right_edge)) << "filtered with the clear texel on its right";
    EXPECT_FALSE(holds(moved_on_regions, within));

    compare({{100, 100}}, cover, colors::white.faded(0.99f));
    EXPECT_TRUE(holds(compare({{103, 100}}, cover, colors::white.faded(0.99f)).regions, {100, 100}))
        << "seen through a faded cover";

    const auto translucent =
        std::make_shared<Texture>(Bitmap{4, 4, std::vector(16, colors::white.faded(0.5f))});
    DamageTracker::note_opacity(*translucent);
    compare({{100, 100}}, translucent);
    EXPECT_TRUE(holds(compare({{103, 100}}, translucent).regions, {100, 100}))
        << "seen through a texture with no opaque block";
}

// What a cover that stands where it stood hides is kept from one comparison to the next, but not past new
// pixels for its texture.
TEST_F(DamageTest, ACoverWhosePixelsAreReplacedIsAskedAgainWhatItHides) {
    const auto cover = cover_with_hole();
    const Vec2 in_the_hole{470, 310};
    const Vec2 in_the_new_hole{110, 310};
    compare({in_the_hole, in_the_new_hole}, cover);
    compare({in_the_hole, in_the_new_hole}, cover);
    cover->replace(pixels_with_hole(100));
    DamageTracker::note_opacity(*cover);
    compare({in_the_hole, in_the_new_hole}, cover);
    const std::vector<PixelRect> regions =
        compare({in_the_hole + Vec2{3, 0}, in_the_new_hole + Vec2{3, 0}}, cover).regions;
    EXPECT_TRUE(holds(regions, in_the_new_hole));
    EXPECT_FALSE(holds(regions, in_the_hole));
}

TEST_F(DamageTest, ATextureWhosePixelsChangedIsDamagedWhereverItIsDrawn) {
    compare({});
    backdrop->replace(Bitmap{2, 2, std::vector(4, colors::black)});
    EXPECT_EQ(area(compare({}).regions), width * height) << "replaced";
    EXPECT_THAT(compare({}).regions, testing::IsEmpty());

    backdrop->changes.emplace({Texture::Region{0, 0, 1, 1}});
    EXPECT_EQ(area(compare({}).regions), width * height) << "written into";
    EXPECT_EQ(area(compare({}).regions), width * height) << "until it is uploaded";
}

// The last list's textures are held through the next comparison, so that a texture made after one is freed
// cannot stand at its address, with the same generation, and pass for it.
TEST_F(DamageTest, ATextureMadeWhereAFreedOneStoodIsANewOne) {
    const auto compare_texture = [&](const std::shared_ptr<Texture>& texture) -> const Damage& {
        list.begin({{}, design_size});
        list.add_quad(texture, {{0, 0}, {1, 1}}, {{100, 100}, {64, 64}}, list.view(), colors::white);
        return tracker.compare(list, width, height);
    };
    const auto texture_of = [](Color color) {
        return std::make_shared<Texture>(Bitmap{2, 2, std::vector(4, color)});
    };
    auto first = texture_of(colors::white);
    compare_texture(first);
    const Texture* const freed = first.get();
    list.restart();
    first.reset();
    const auto second = texture_of(colors::black);
    EXPECT_NE(second.get(), freed);
    EXPECT_TRUE(holds(compare_texture(second).regions, {120, 120}));
}

// Edges far beyond what a pixel's number holds: a quad's own, as a node scaled up without bound gives them,
// or those of the texels that it shows, where a sliver of its texture is stretched far.
TEST_F(DamageTest, AQuadThatReachesFarBeyondTheTargetIsSeenWhereItLies) {
    constexpr float far = 4e9f;
    // Clear but for its middle, which the sliver shows.
    Bitmap bitmap{64, 64, std::vector(64 * 64, colors::clear)};
    for (int y = 24; y < 40; ++y) std::fill_n(&bitmap.pixels[y * 64 + 24], 16, colors::white);
    const auto middle = std::make_shared<Texture>(std::move(bitmap));
    DamageTracker::note_opacity(*middle);
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        Rect uv, box;
    };
    for (const auto& [what, texture, uv, box] : std::initializer_list<Case>{
             {"a fill", nullptr, {}, {{-far, -far}, {2 * far, 2 * far}}},
             {"a sliver", middle, {{0.5f, 0.5f}, {1e-7f, 1e-7f}}, {{-2000, -2000}, {4096, 4096}}},
         }) {
        DamageTracker fresh;
        const auto compare_tint = [&](Color tint) -> const Damage& {
            list.begin({{}, design_size});
            list.add_quad(texture, uv, box, list.view(), tint);
            return fresh.compare(list, width, height);
        };
        compare_tint(colors::white.faded(0.5f));
        compare_tint(colors::white.faded(0.5f));
        EXPECT_EQ(area(compare_tint(colors::white.faded(0.25f)).regions), width * height) << what;
    }
}

TEST_F(DamageTest, ABlocksOpacityIsNotedFromAnyOfItsRows) {
    // Blocks of 8 pixels, two a side. The upper left is opaque in its first row and has a clear pixel lower
    // down; the upper right is clear in its first row and has an opaque pixel lower down; the lower two
    // are opaque.
    constexpr int side = 2 * DamageTracker::opacity_block;
    Texture texture(Bitmap{side, side, std::vector(static_cast<std::size_t>(side) * side, colors::white)});
    const auto pixel = [&](int x, int y) -> Color& { return texture.bitmap.pixels[y * side + x]; };
    for (int y = 0; y < 8; ++y) {
        for (int x = 8; x < side; ++x) pixel(x, y) = colors::clear;
    }
    pixel(3, 5) = colors::clear;
    pixel(12, 6) = colors::white;
    DamageTracker::note_opacity(texture);
    // A row of blocks a word, the first block its lowest bit: those that are not opaque, then not clear.
    EXPECT_THAT(texture.clear_blocks, testing::ElementsAre(0b11, 0b00, 0b11, 0b11));
}

// Clear but for columns 4 to 7 of 16, which end at the edge of a block: drawn 8 pixels a texel from x = -2,
// they end at x = 62, and filtering carries them to x = 66, into the third column of tiles.
TEST_F(DamageTest, AQuadLeavesAloneTheTilesWhereItsTextureIsClear) {
    Bitmap bitmap{16, 16, std::vector(16 * 16, colors::clear)};
    for (int y = 0; y < 16; ++y) std::fill_n(&bitmap.pixels[y * 16 + 4], 4, colors::white);
    auto band = std::make_shared<Texture>(bitmap);
    DamageTracker::note_opacity(*band);
    const auto compare_band = [&](Color tint, Rect uv) -> const Damage& {
        list.begin({{}, design_size});
        list.add_quad(backdrop, {{0, 0}, {1, 1}}, {{}, design_size}, list.view(), colors::white);
        list.add_quad(band, uv, {{-2, 200}, {128, 128}}, list.view(), tint);
        return tracker.compare(list, width, height);
    };
    const auto damaged_columns = [&](const Damage& damage) {
        std::vector<int> columns;
        for (int column = 0; column < 5; ++column) {
            if (holds(damage.regions, {column * tile + 10.f, 250})) columns.push_back(column);
        }
        return columns;
    };
    // Square to the window, and mirrored.
    for (const Rect uv : {Rect{{0, 0}, {1, 1}}, Rect{{1, 0}, {-1, 1}}}) {
        compare_band(colors::white, uv);
        const std::vector<int> expected = uv.size.width > 0 ? std::vector{0, 1, 2} : std::vector{1, 2, 3};
        EXPECT_EQ(damaged_columns(compare_band(colors::white.faded(0.5f), uv)), expected)
            << "mirrored: " << (uv.size.width < 0);
    }

    // Its opacity noted only after its first comparison, as a texture's first upload notes it: what it spares
    // is asked again then, though it stands where it stood.
    const Rect whole{{0, 0}, {1, 1}};
    band = std::make_shared<Texture>(bitmap);
    compare_band(colors::white.faded(0.5f), whole);
    DamageTracker::note_opacity(*band);
    compare_band(colors::white.faded(0.5f), whole);
    EXPECT_EQ(damaged_columns(compare_band(colors::white.faded(0.25f), whole)), (std::vector{0, 1, 2}));

    // New pixels, with the band in columns 8 to 11, and their opacity noted aside, as the picture cache gives
    // them: what was found of the texture's old ones holds no longer.
    std::ranges::fill(bitmap.pixels, colors::clear);
    for (int y = 0; y < 16; ++y) std::fill_n(&bitmap.pixels[y * 16 + 8], 4, colors::white);
    Texture noted(bitmap);
    DamageTracker::note_opacity(noted);
    band->replace(bitmap);
    band->clear_blocks = std::move(noted.clear_blocks);
    compare_band(colors::white.faded(0.5f), whole);
    EXPECT_EQ(damaged_columns(compare_band(colors::white.faded(0.25f), whole)), (std::vector{1, 2, 3}))
        << "replaced";
}

// Opaque in its first and last blocks of 8 across, and clear between: drawn 8 pixels a texel, it reaches far
// enough to be asked tile by tile, and filtering carries each end a texel further. From x = 0 its first block
// is carried into the third column of tiles; from x = 2 its last block into the column before the one where
// it begins.
TEST_F(DamageTest, AQuadAskedTileByTileReachesWhereFilteringCarriesItsTexture) {
    Bitmap bitmap{64, 8, std::vector(64 * 8, colors::clear)};
    for (int y = 0; y < 8; ++y) {
        std::fill_n(&bitmap.pixels[y * 64], 8, colors::white);
        std::fill_n(&bitmap.pixels[y * 64 + 56], 8, colors::white);
    }
    const auto ends = std::make_shared<Texture>(std::move(bitmap));
    DamageTracker::note_opacity(*ends);
    for (const auto& [left, expected] : std::initializer_list<std::pair<float, std::vector<int>>>{
             {0, {0, 1, 2, 13, 14, 15}},
             {2, {0, 1, 2, 13, 14, 15, 16}},
         }) {
        EXPECT_EQ(columns_that_a_fade_damages(ends, {{left, 200}, {512, 64}}), expected)
            << "from x = " << left;
    }
}

// A texture wider than 64 blocks of 8 has larger blocks, at most 64 a side. Clear but for its last 8 texels
// and drawn 8 texels a pixel, it changes only the last column of tiles that it covers, whether its last block
// is the 64th of 64 texels, a 64th of 63, or, past 4096 texels, a block of one texel after 32 of 128.
TEST_F(DamageTest, AWideTextureIsSeenUpToItsLastBlock) {
    for (const int texels : {4096, 4095, 4097}) {
        Bitmap bitmap{texels, 8, std::vector(static_cast<std::size_t>(texels) * 8, colors::clear)};
        for (int y = 0; y < 8; ++y) std::fill_n(&bitmap.pixels[y * texels + texels - 8], 8, colors::white);
        const auto wide = std::make_shared<Texture>(std::move(bitmap));
        DamageTracker::note_opacity(*wide);
        EXPECT_EQ(columns_that_a_fade_damages(wide, {{0, 200}, {512, 64}}), std::vector{15})
            << texels << " texels wide";
    }
}

// What a texture answers of one part is not taken for another that differs in a single edge: a part that is
// all clear, asked first, changes nothing, and the whole texture beside it changes its middle. Clear but for
// blocks 3 and 4 of 8 each way; drawn 4 pixels a texel.
TEST_F(DamageTest, PartsOfATextureThatDifferInOneEdgeAreAskedApart) {
    Bitmap bitmap{64, 64, std::vector(64 * 64, colors::clear)};
    for (int y = 24; y < 40; ++y) std::fill_n(&bitmap.pixels[y * 64 + 24], 16, colors::white);
    struct Case {
        const char* edge;
        Rect clear_part;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"left", {{0.75f, 0}, {0.25f, 1}}},
             {"top", {{0, 0.75f}, {1, 0.25f}}},
             {"right", {{0, 0}, {0.25f, 1}}},
             {"bottom", {{0, 0}, {1, 0.25f}}},
         }) {
        const auto texture = std::make_shared<Texture>(bitmap);
        DamageTracker::note_opacity(*texture);
        const auto compare_parts = [&](float shift) -> const Damage& {
            const Color tint = colors::white.faded(0.5f);
            list.begin({{}, design_size});
            list.add_quad(backdrop, {{0, 0}, {1, 1}}, {{}, design_size}, list.view(), colors::white);
            const Rect& part = test.clear_part;
            list.add_quad(texture, part, {{100, 100}, {part.size.width * 256, part.size.height * 256}},
                          list.view(), tint);
            list.add_quad(texture, {{0, 0}, {1, 1}}, {{500 + shift, 200}, {256, 256}}, list.view(), tint);
            return tracker.compare(list, width, height);
        };
        compare_parts(0);
        EXPECT_TRUE(holds(compare_parts(3).regions, {623, 323}))
            << "moved, beside a part that differs in its " << test.edge;
    }
}

// Drawn without blending, a batch must hide all beneath it: filtering at its edges mixes in any clear pixel
// beside its part of the texture, and every quad of it counts.
TEST_F(DamageTest, ABatchIsOpaqueOnlyWhereAllItsQuadsHideWhatLiesBeneath) {
    Bitmap bitmap{32, 32, std::vector(32 * 32, colors::white)};
    // Columns of clear pixels that end a block and begin one.
    for (int y = 0; y < 32; ++y) bitmap.pixels[y * 32 + 7] = bitmap.pixels[y * 32 + 24] = colors::clear;
    const auto sheet = std::make_shared<Texture>(std::move(bitmap));
    DamageTracker::note_opacity(*sheet);
    const Rect between{{0.375f, 0}, {0.25f, 1}};
    const Rect from_the_edge{{0.25f, 0}, {0.25f, 1}};
    const Rect up_to_the_edge{{0.5f, 0}, {0.25f, 1}};
    struct Case {
        const char* what;
        std::vector<Rect> parts;
        Color tint;
        Blend blend;
        bool opaque;
    };
    for (const auto& [what, parts, tint, blend, opaque] : std::initializer_list<Case>{
             {"a part away from the clear columns", {between}, colors::white, Blend::normal, true},
             {"a part that begins where one ends", {from_the_edge}, colors::white, Blend::normal, false},
             {"a part that ends where one begins", {up_to_the_edge}, colors::white, Blend::normal, false},
             {"with another quad that reaches one",
              {between, up_to_the_edge},
              colors::white,
              Blend::normal,
              false},
             {"faded", {between}, colors::white.faded(0.99f), Blend::normal, false},
             {"added", {between}, colors::white, Blend::add, false},
         }) {
        list.begin({{}, design_size});
        for (const Rect& part : parts)
            list.add_quad(sheet, part, {{100, 100}, {64, 64}}, list.view(), tint, blend);
        const Damage& damage = tracker.compare(list, width, height);
        ASSERT_EQ(damage.opaque_batches.size(), 1u) << what;
        EXPECT_EQ(damage.opaque_batches.front(), opaque) << what;
    }
}

}  // namespace
}  // namespace engine
