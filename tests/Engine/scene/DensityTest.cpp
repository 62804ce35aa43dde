/*
 * Checks how a window's scale picks a density of one or two, and how a picture's pixels are
 * resampled to that density. Sides are checked first, then averaged and doubled pixels against
 * values worked out by hand, and last a decoder's padded rows against the result for a plain
 * bitmap of the same picture. Each test builds its own small input, so they share no state.
 */
#include "Engine/scene/Density.h"

#include <gmock/gmock.h>

#include "Engine/backend/Viewport.h"

namespace engine {
namespace {

// The tighter side decides, measured against 960 by 640: 1920x640 and 961x640 still have a scale
// of 1 and get density 1, while 962x642 exceeds it on both sides and gets 2. Larger windows stay
// at 2.
TEST(DensityTest, AWindowThatShowsAtMostOnePixelAPointGetsOne) {
    for (const auto& [width, height, density] : {std::tuple{960, 640, 1},
                                                 {480, 320, 1},
                                                 {1920, 640, 1},
                                                 {961, 640, 1},
                                                 {962, 642, 2},
                                                 {1366, 768, 2},
                                                 {1920, 1280, 2},
                                                 {3840, 2160, 2}}) {
        EXPECT_EQ(density_for(Viewport(Size(width, height)).scale()), density) << width << "x" << height;
    }
}

// An odd side rounds up to whole points: 5 file pixels span 3 points, hence 3 pixels at the low
// density and 6 at the high one.
TEST(DensityTest, ASideSpansWholePointsAtEitherDensity) {
    for (const auto& [file_pixels, low, high] : {std::tuple{4, 2, 4}, {5, 3, 6}, {1, 1, 2}}) {
        EXPECT_EQ(pixels_at(file_pixels, low_density), low) << file_pixels;
        EXPECT_EQ(pixels_at(file_pixels, high_density), high) << file_pixels;
    }
}

TEST(DensityTest, HalvingAveragesSquaresWithAlphaWeightingTheColours) {
    constexpr Color red{200, 0, 0}, blue{0, 0, 200};
    const Bitmap file{
        4, 2, {red, colors::clear, blue, blue, red.faded(0.5f), colors::clear, blue, colors::white}};
    // In the left square the alphas 255, 0, about 128 and 0 average to 96, and the clear pixels
    // add no colour, so red stays 200 instead of darkening. In the right one, three blues and a
    // white give 255 / 4 = 64 and (600 + 255) / 4 = 214.
    EXPECT_THAT(at_density(file, low_density).pixels,
                testing::ElementsAre(Color{200, 0, 0, 96}, Color{64, 64, 214}));
    // Four of one alpha weigh alike.
    const Bitmap translucent{
        2, 2, {{200, 0, 0, 128}, {0, 0, 200, 128}, {255, 255, 255, 128}, {0, 0, 0, 128}}};
    EXPECT_THAT(at_density(translucent, low_density).pixels, testing::ElementsAre(Color{114, 64, 114, 128}));

    // An odd last column is repeated: at the low density it stands alone, still averaged with the row below,
    // and at the high one it is doubled.
    const Bitmap odd{3, 2, {red, colors::white, blue, red, colors::white, colors::white}};
    // Halves round up: the first square's red is (200 + 255 + 200 + 255) / 4 = 227.5, which
    // becomes 228.
    const Bitmap low = at_density(odd, low_density);
    EXPECT_EQ(low.width, 2);
    EXPECT_EQ(low.height, 1);
    EXPECT_THAT(low.pixels, testing::ElementsAre(Color{228, 128, 128}, Color{128, 128, 228}));
    const Bitmap high = at_density(odd, high_density);
    EXPECT_EQ(high.width, 4);
    EXPECT_EQ(high.height, 2);
    EXPECT_THAT(high.pixels, testing::ElementsAre(red, colors::white, blue, blue, red, colors::white,
                                                  colors::white, colors::white));
    // And so is an odd last row: alone at the low density, doubled at the high one.
    const Bitmap tall{1, 3, {red, colors::white, blue}};
    const Bitmap low_tall = at_density(tall, low_density);
    EXPECT_EQ(std::pair(low_tall.width, low_tall.height), std::pair(1, 2));
    EXPECT_THAT(low_tall.pixels, testing::ElementsAre(Color{228, 128, 128}, blue));
    const Bitmap high_tall = at_density(tall, high_density);
    EXPECT_EQ(std::pair(high_tall.width, high_tall.height), std::pair(2, 4));
    EXPECT_THAT(high_tall.pixels,
                testing::ElementsAre(red, red, colors::white, colors::white, blue, blue, blue, blue));
    // With both sides even there is nothing to repeat, so the high density keeps the file's pixels
    // as they are.
    EXPECT_EQ(at_density(file, high_density).pixels, file.pixels);
}

TEST(DensityTest, PixelsAreHalvedOrCopiedStraightFromADecodersPaddedRows) {
    // Three by three, in rows of five whose last two pixels are no part of the picture.
    constexpr Color pad{1, 2, 3, 4};
    std::vector<Color> rows(15, pad);
    Bitmap file{3, 3};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Alphas differ between neighbours, so the averages compared below depend on the
            // weighting too.
            const Color pixel{static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(90 * y), 200,
                              static_cast<std::uint8_t>(x == y ? 255 : 100 + 40 * x)};
            rows[5 * y + x] = pixel;
            file.pixels.push_back(pixel);
        }
    }
    for (const int density : {low_density, high_density}) {
        // The third column is odd and must be repeated from inside the picture: stepping on to the
        // next pixel in memory would bring in the padding.
        const Bitmap from_rows = at_density(PixelRows{rows.data(), 3, 3, 5}, density);
        const Bitmap from_file = at_density(file, density);
        EXPECT_EQ(from_rows.width, from_file.width) << density;
        EXPECT_EQ(from_rows.height, from_file.height) << density;
        EXPECT_EQ(from_rows.pixels, from_file.pixels) << density;
        EXPECT_THAT(from_rows.pixels, testing::Not(testing::Contains(pad))) << density;
    }
}

}  // namespace
}  // namespace engine
