// Turns the bytes of a PNG or JPEG file into a bitmap, and a bitmap into a PNG file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "Engine/scene/Density.h"
#include "Engine/scene/Texture.h"

namespace engine {

// Hands `use` the file's pixels while the decoder holds them, so that they are copied or halved straight from
// its rows (at_density); whether the bytes were a picture.
bool decode_image(std::string_view bytes, const std::function<void(const PixelRows&)>& use);
// A copy of them.
std::optional<Bitmap> decode_image(std::string_view bytes);
// The size alone, without pixels. Nothing for what is no PNG, one cut short, or one too large to be decoded.
std::optional<Bitmap> measure_png(std::string_view bytes);
bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
