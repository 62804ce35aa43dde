// Turns the bytes of a PNG or JPEG file into a bitmap, and a bitmap into a PNG file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Engine/scene/Density.h"
#include "Engine/scene/Texture.h"

namespace engine {

struct DecodedImage {
    Bitmap pixels;
    // Of the file itself.
    int file_width = 0;
    int file_height = 0;
};

// A picture file's pixels at a density (at_density), copied or halved as the decoder gives its rows. Nothing
// for what is no picture, or one cut short or damaged.
std::optional<DecodedImage> decode_image(std::string_view bytes, int density);
// The file's pixels as they are.
std::optional<Bitmap> decode_image(std::string_view bytes);
// The size alone, without pixels. Nothing for what is no PNG, one cut short, or one too large to be decoded.
std::optional<Bitmap> measure_png(std::string_view bytes);
bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
