#include "Engine/backend/ImageCodec.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <vector>

#include "Engine/backend/Sdl.h"

namespace engine {

bool decode_image(std::string_view bytes, const std::function<void(const PixelRows&)>& use) {
    if (bytes.empty()) return false;
    sdl::Surface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface) return false;
    // Three bytes a pixel, as a JPEG's or an opaque PNG's, are widened here in one pass rather than into
    // another surface first. A colour key, from a PNG's one transparent colour, is left to the conversion,
    // which makes that colour clear.
    if (surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) {
        const int width = surface->w, height = surface->h;
        std::vector<Color> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) pixels.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
        }
        surface.reset();
        use({pixels.data(), width, height, width});
        return true;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return false;
    }
    use({static_cast<const Color*>(surface->pixels), surface->w, surface->h,
         surface->pitch / static_cast<int>(sizeof(Color))});
    return true;
}

std::optional<Bitmap> decode_image(std::string_view bytes) {
    std::optional<Bitmap> bitmap;
    decode_image(bytes, [&bitmap](const PixelRows& file) {
        bitmap = Bitmap{file.width, file.height};
        bitmap->pixels.reserve(static_cast<std::size_t>(file.width) * file.height);
        for (int y = 0; y < file.height; ++y) {
            const Color* const row = file.first + y * file.stride;
            bitmap->pixels.insert(bitmap->pixels.end(), row, row + file.width);
        }
    });
    return bitmap;
}

std::optional<Bitmap> measure_png(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr auto start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto end = "IEND\xae\x42\x60\x82"sv;
    std::array<Uint32, 2> sides;
    if (!bytes.starts_with(start) || !bytes.ends_with(end) || bytes.size() < start.size() + sizeof sides)
        return std::nullopt;
    std::memcpy(sides.data(), bytes.data() + start.size(), sizeof sides);
    // libpng, which decodes them, takes no side longer than this: a longer one is no picture, measured or
    // not, and one as long as a file may say would overflow the sides of its texture.
    constexpr Uint32 longest_side = 1'000'000;
    const Uint32 width = SDL_SwapBE32(sides[0]), height = SDL_SwapBE32(sides[1]);
    if (width == 0 || height == 0 || width > longest_side || height > longest_side) return std::nullopt;
    return Bitmap{static_cast<int>(width), static_cast<int>(height)};
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * sizeof(Color),
        bitmap.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
