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

Bitmap at_density(const PixelRows& file, int density) {
    const int width = pixels_at(file.width, density);
    const int height = pixels_at(file.height, density);
    const auto row_of = [&file](int y) { return file.first + std::min(y, file.height - 1) * file.stride; };
    // Written row by row rather than made and then overwritten: a large bitmap is then touched once.
    Bitmap bitmap{width, height};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * height);
    // Each file pixel becomes one, or each square of four: an odd last row or column is repeated.
    static_assert(high_density == 2 * low_density && low_density == 1);
    if (density == high_density) {
        for (int y = 0; y < height; ++y) {
            const Color* const row = row_of(y);
            bitmap.pixels.insert(bitmap.pixels.end(), row, row + file.width);
            if (width > file.width) bitmap.pixels.push_back(row[file.width - 1]);
        }
        return bitmap;
    }
    // Of the file's columns, those that pair with the next.
    const int pairs = file.width / 2;
    std::vector<Color> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const Color* const top = row_of(2 * y);
        const Color* const bottom = row_of(2 * y + 1);
        for (int x = 0; x < pairs; ++x)
            line[x] = mean_of(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
        if (pairs < width) {
            const int last = file.width - 1;
            line[pairs] = mean_of(top[last], top[last], bottom[last], bottom[last]);
        }
        bitmap.pixels.insert(bitmap.pixels.end(), line.begin(), line.end());
    }
    return bitmap;
}

Bitmap at_density(Bitmap file, int density) {
    if (pixels_at(file.width, density) == file.width && pixels_at(file.height, density) == file.height)
        return file;
    return at_density(rows_of(file), density);
}

}  // namespace engine
