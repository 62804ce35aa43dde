#include "Engine/backend/ImageCodec.h"

#include <SDL_image.h>

#include <array>
#include <cstring>

#include "Engine/backend/Sdl.h"

namespace engine {

std::optional<Bitmap> decode_image(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    sdl::Surface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Rows of four-byte pixels need no padding.
    const auto* const first = static_cast<const Color*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

std::optional<Bitmap> measure_png(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr auto start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto end = "IEND\xae\x42\x60\x82"sv;
    std::array<Uint32, 2> sides;
    if (!bytes.starts_with(start) || !bytes.ends_with(end) || bytes.size() < start.size() + sizeof sides)
        return std::nullopt;
    std::memcpy(sides.data(), bytes.data() + start.size(), sizeof sides);
    const Bitmap bitmap{static_cast<int>(SDL_SwapBE32(sides[0])), static_cast<int>(SDL_SwapBE32(sides[1]))};
    return bitmap.width > 0 && bitmap.height > 0 ? std::optional(bitmap) : std::nullopt;
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * sizeof(Color),
        bitmap.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
