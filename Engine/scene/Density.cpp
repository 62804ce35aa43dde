#include "Engine/scene/Density.h"

#include <array>

namespace engine {

Bitmap at_density(Bitmap file, int density) {
    const int width = pixels_at(file.width, density);
    const int height = pixels_at(file.height, density);
    if (width == file.width && height == file.height) return file;

    const int step = high_density / density;
    const int count = step * step;
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::clear)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int alpha = 0;
            std::array<int, 3> weighted{};
            for (int dy = 0; dy < step; ++dy) {
                const int row = std::min(y * step + dy, file.height - 1) * file.width;
                for (int dx = 0; dx < step; ++dx) {
                    const Color pixel = file.pixels[row + std::min(x * step + dx, file.width - 1)];
                    const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
                    for (std::size_t channel = 0; channel < channels.size(); ++channel)
                        weighted[channel] += channels[channel] * pixel.a;
                    alpha += pixel.a;
                }
            }
            if (alpha == 0) continue;
            const auto mean = [&](std::size_t channel) {
                return static_cast<std::uint8_t>((weighted[channel] + alpha / 2) / alpha);
            };
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] = {
                mean(0), mean(1), mean(2), static_cast<std::uint8_t>((alpha + count / 2) / count)};
        }
    }
    return bitmap;
}

}  // namespace engine
