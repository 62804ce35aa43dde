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

}  // namespace
