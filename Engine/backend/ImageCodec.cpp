#include "Engine/backend/ImageCodec.h"

#include <SDL_image.h>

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

    Bitmap bitmap{surface->w, surface->h,
                  std::vector<Color>(static_cast<std::size_t>(surface->w) * surface->h)};
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(static_cast<void*>(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width]),
                    static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    bitmap.width * sizeof(Color));
    }
    return bitmap;
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * sizeof(Color),
        bitmap.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
