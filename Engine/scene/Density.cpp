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
    RowsAtDensity rows(file.width, file.height, density);
    for (int y = 0; y < file.height; ++y) rows.add(file.first + y * file.stride);
    return std::move(rows).take();
}

Bitmap at_density(Bitmap file, int density) {
    if (pixels_at(file.width, density) == file.width && pixels_at(file.height, density) == file.height)
        return file;
    return at_density(rows_of(file), density);
}

RowsAtDensity::RowsAtDensity(int file_width, int file_height, int density)
    : _file_width(file_width),
      _file_height(file_height),
      _density(density),
      _bitmap{pixels_at(file_width, density), pixels_at(file_height, density)} {
    // Written row by row rather than made and then overwritten: a large bitmap is then touched once.
    _bitmap.pixels.reserve(static_cast<std::size_t>(_bitmap.width) * _bitmap.height);
    if (density != high_density) {
        _top.resize(static_cast<std::size_t>(file_width));
        _line.resize(static_cast<std::size_t>(_bitmap.width));
    }
}

void RowsAtDensity::add(const Color* row) {
    // Each file pixel becomes one, or each square of four: an odd last row or column is repeated.
    static_assert(high_density == 2 * low_density && low_density == 1);
    const bool last = ++_rows == _file_height;
    std::vector<Color>& pixels = _bitmap.pixels;
    if (_density == high_density) {
        for (int repeat = last && _bitmap.height > _file_height ? 2 : 1; repeat > 0; --repeat) {
            pixels.insert(pixels.end(), row, row + _file_width);
            if (_bitmap.width > _file_width) pixels.push_back(row[_file_width - 1]);
        }
        return;
    }
    if (_rows % 2 == 1 && !last) {
        std::copy_n(row, _file_width, _top.begin());
        return;
    }
    const Color* const top = _rows % 2 == 1 ? row : _top.data();
    // Of the file's columns, those that pair with the next.
    const int pairs = _file_width / 2;
    for (int x = 0; x < pairs; ++x)
        _line[x] = mean_of(top[2 * x], top[2 * x + 1], row[2 * x], row[2 * x + 1]);
    if (pairs < _bitmap.width) {
        const int end = _file_width - 1;
        _line[pairs] = mean_of(top[end], top[end], row[end], row[end]);
    }
    pixels.insert(pixels.end(), _line.begin(), _line.end());
}

Bitmap RowsAtDensity::take() && {
    return std::move(_bitmap);
}

}  // namespace engine
