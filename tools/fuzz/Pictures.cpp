// A picture file, as a resource update may bring one, decoded as the picture cache decodes it: at each
// density, halved or copied as its rows come, and as the whole file. The two must agree. Only PNGs are taken,
// which the engine reads itself: anything else goes to SDL_image, which tries every reader that it has on
// what it cannot tell (its reader of SVG leaks a few bytes of a file that it cannot read).
#include <cstdlib>

#include "Engine/backend/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n")) return 0;
    const std::optional<engine::Bitmap> file = engine::decode_image(bytes);
    for (const int density : {engine::low_density, engine::high_density}) {
        const auto decoded = engine::decode_image(bytes, density);
        if (decoded.has_value() != file.has_value()) std::abort();
        if (decoded && (decoded->file_width != file->width || decoded->file_height != file->height ||
                        decoded->pixels.pixels != engine::at_density(engine::rows_of(*file), density).pixels))
            std::abort();
    }
    return 0;
}
