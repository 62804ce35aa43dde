// Holds a frame as the window would show it, drawn where it changed onto the picture kept from the frame
// before, to the same frame drawn whole.
#pragma once

#include <gtest/gtest.h>

#include "Engine/backend/Window.h"

inline testing::AssertionResult drawn_alike(const engine::Window::Drawings& drawings) {
    const engine::Bitmap& shown = drawings.shown;
    const engine::Bitmap& whole = drawings.whole;
    if (shown.width != whole.width || shown.height != whole.height) {
        return testing::AssertionFailure() << "the picture shown is " << shown.width << "x" << shown.height
                                           << ", the whole drawing " << whole.width << "x" << whole.height;
    }
    engine::PixelRect wrong;
    int count = 0;
    for (int index = 0; index < shown.width * shown.height; ++index) {
        if (shown.pixels[index] == whole.pixels[index]) continue;
        ++count;
        wrong = wrong.unite({index % shown.width, index / shown.width, 1, 1});
    }
    if (count == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << count << " pixels of the picture shown differ from the whole drawing, within " << wrong.width
           << "x" << wrong.height << " at " << wrong.x << "," << wrong.y;
}
