#include "Engine/scene/Density.h"

#include <algorithm>

namespace engine {
namespace {

// The mean of four pixels, alpha weighting the colours.
Color mean_of(Color a, Color b, Color c, Color d) {
    const int alpha = a.a + b.a + c.a + d.a;
    if (alpha == 0) return colors::clear;
    const auto opacity = static_cast<std::uint8_t>((alpha + 2) / 4);
    // Where all four have the same alpha, as over most of a picture, the weights cancel: the same mean
    // without a division.
    if (a.a == b.a && a.a == c.a && a.a == d.a) {
        return {static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4),
                static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4),
                static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4), opacity};
    }
    const auto weighted = [&](auto channel) {
        const int sum = a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a;
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    return {weighted(&Color::r), weighted(&Color::g), weighted(&Color::b), opacity};
}

}  // namespace

Bitmap at_density(Bitmap file, int density) {
    const int width = pixels_at(file.width, density);
    const int height = pixels_at(file.height, density);
    if (width == file.width && height == file.height) return file;

    // Each file pixel becomes one, or each square of four: an odd last row or column is repeated.
    const int step = high_density / density;
    static_assert(high_density <= 2);
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::clear)};
    for (int y = 0; y < height; ++y) {
        const Color* const top =
            &file.pixels[static_cast<std::size_t>(std::min(y * step, file.height - 1)) * file.width];
        const Color* const bottom =
            &file.pixels[static_cast<std::size_t>(std::min(y * step + step - 1, file.height - 1)) *
                         file.width];
        Color* const row = &bitmap.pixels[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            const int left = std::min(x * step, file.width - 1);
            if (step == 1) {
                row[x] = top[left];
                continue;
            }
            const int right = std::min(left + 1, file.width - 1);
            row[x] = mean_of(top[left], top[right], bottom[left], bottom[right]);
        }
    }
    return bitmap;
}

}  // namespace engine
