#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Layouts.h"
#include "tests/support/GameTest.h"

namespace {

using GalleryTest = GameTest;

// Twice the pixels must give the same picture, only finer: nothing may move, wrap or vanish with the window's
// size.
TEST_F(GalleryTest, EveryKindOfWidgetLooksAlikeAtBothSizes) {
    show<engine::Layer>().add_child(engine::Layouts::instance().load("scene/gallery.ExportJson"));
    shot("gallery");

    constexpr int tile = 16;
    const auto brightness = [](const engine::Bitmap& frame, int scale, int left, int top) {
        int sum = 0;
        for (int y = top * scale; y < (top + tile) * scale; ++y) {
            for (int x = left * scale; x < (left + tile) * scale; ++x)
                sum += frame.pixels[y * frame.width + x].g;
        }
        return sum / (tile * tile * scale * scale);
    };
    const engine::Bitmap small = pixels();
    const engine::Bitmap large = pixels({1920, 1280});
    for (int top = 0; top < small.height; top += tile) {
        for (int left = 0; left < small.width; left += tile) {
            ASSERT_NEAR(brightness(small, 1, left, top), brightness(large, 2, left, top), 16)
                << left << " " << top;
        }
    }
}

// Halved, the pictures differ from what two pixels a point give only where a picture is scaled or lies
// between pixels: there a pixel of a halved picture spreads over two. The tolerance: a mean difference under
// one level, and in 98% of the pixels no channel more than 8 levels off.
TEST_F(GalleryTest, PicturesAtOnePixelAPointLookAlmostAsThoseAtTwo) {
    show<engine::Layer>().add_child(engine::Layouts::instance().load("scene/gallery.ExportJson"));
    const engine::Bitmap large = pixels({1920, 1280});
    const engine::Bitmap small = pixels();
    engine::PictureCache::instance().set_density(engine::high_density);
    const engine::Bitmap from_dense_pictures = pixels();
    EXPECT_EQ(pixels({1920, 1280}).pixels, large.pixels) << "pictures that are back at two pixels a point";

    constexpr int tolerance = 8;
    constexpr double share_within = 0.98;
    long total = 0;
    long within = 0;
    for (std::size_t at = 0; at < small.pixels.size(); ++at) {
        const engine::Color a = small.pixels[at], b = from_dense_pictures.pixels[at];
        const int differences[] = {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
        total += differences[0] + differences[1] + differences[2];
        within += std::ranges::max(differences) <= tolerance;
    }
    const auto count = static_cast<double>(small.pixels.size());
    EXPECT_LT(static_cast<double>(total) / (3 * count), 1);
    EXPECT_GE(static_cast<double>(within) / count, share_within);
}

}  // namespace
