#include "Engine/backend/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Bitmap> decode_image(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    if (bytes.empty()) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    &SDL_FreeSurface);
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

}  // namespace engine
