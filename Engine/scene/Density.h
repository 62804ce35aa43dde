// How many pixels a point the textures of pictures hold: as many as the window shows, of the two that the
// picture files hold. Three quarters of a file's pixels are never shown in a window of one pixel a point.
#pragma once

#include <cstddef>
#include <vector>

#include "Engine/scene/Texture.h"

namespace engine {

// Of the textures: one pixel a point, or as many as the files hold.
inline constexpr int low_density = 1;
inline constexpr int high_density = static_cast<int>(pixels_per_point);

// For a window that shows the design area at that scale, in pixels a point.
constexpr int density_for(float scale) {
    return scale <= 1 ? low_density : high_density;
}

// How many pixels a side of that many file pixels takes at a density. A side spans whole points at either
// density, so that a picture keeps its place in its texture when the texture is replaced.
constexpr int pixels_at(int file_pixels, int density) {
    return (file_pixels + high_density - 1) / high_density * density;
}

// Rows of pixels that another holds, as a bitmap does: `stride` pixels from the start of one to the next.
struct PixelRows {
    const Color* first = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

inline PixelRows rows_of(const Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width};
}

// A picture file's pixels at a density. At the low one each square of four becomes one, averaged as the
// renderer filters, with alpha weighting the colours. An odd last row or column is repeated.
Bitmap at_density(const PixelRows& file, int density);
// A bitmap that is already of that size is kept as it is.
Bitmap at_density(Bitmap file, int density);

// The same from a file's rows as a decoder gives them, top to bottom, so that no copy of the whole file is
// made.
class RowsAtDensity {
public:
    RowsAtDensity(int file_width, int file_height, int density);
    // The file's next row, of its width, which need last only for the call.
    void add(const Color* row);
    // Once every row has come.
    Bitmap take() &&;

private:
    int _file_width, _file_height, _density;
    int _rows = 0;
    Bitmap _bitmap;
    // At the low density: the upper row of the pair to come, and the averaged row.
    std::vector<Color> _top, _line;
};

}  // namespace engine
