// For tests of the engine that measure or draw text: the baked assets on the search path, and default fonts.
#pragma once

#include "Engine/io/Files.h"
#include "Engine/text/Fonts.h"

inline void use_baked_fonts() {
    engine::Files::instance().add_search_path("assets");
    engine::Fonts::instance().set_defaults("fonts/jingdianheiti.ttf", "fonts/fallback.ttf");
}
