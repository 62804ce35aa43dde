// Turns the bytes of a PNG or JPEG file into a bitmap.
#pragma once

#include <optional>
#include <string_view>

#include "Engine/scene/Texture.h"

namespace engine {

std::optional<Bitmap> decode_image(std::string_view bytes);

}  // namespace engine
