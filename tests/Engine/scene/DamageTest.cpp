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

    compare({{100, 100}}, cover, colors::white.faded(0.99f));
    EXPECT_TRUE(holds(compare({{103, 100}}, cover, colors::white.faded(0.99f)).regions, {100, 100}))
        << "seen through a faded cover";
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

}  // namespace
}  // namespace engine
