// Holds a frame drawn only where it changed, onto the picture kept from the frame before, to the same frame
// drawn whole.
#pragma once

#include <gtest/gtest.h>

#include "Engine/backend/Window.h"

inline testing::AssertionResult drawn_alike(const engine::Window::Drawings& drawings) {
    const engine::Bitmap& kept = drawings.kept;
    const engine::Bitmap& whole = drawings.whole;
    if (kept.width != whole.width || kept.height != whole.height) {
        return testing::AssertionFailure() << "the kept picture is " << kept.width << "x" << kept.height
                                           << ", the whole drawing " << whole.width << "x" << whole.height;
    }
    engine::PixelRect wrong;
    int count = 0;
    for (int index = 0; index < kept.width * kept.height; ++index) {
        if (kept.pixels[index] == whole.pixels[index]) continue;
        ++count;
        wrong = wrong.unite({index % kept.width, index / kept.width, 1, 1});
    }
    if (count == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << count << " pixels of the kept picture differ from the whole drawing, within " << wrong.width
           << "x" << wrong.height << " at " << wrong.x << "," << wrong.y;
}
