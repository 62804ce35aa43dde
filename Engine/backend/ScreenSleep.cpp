#include "Engine/backend/ScreenSleep.h"

#include <SDL.h>

namespace engine {
namespace {

// Kept here, since SDL knows nothing of it before there is a window.
bool sleep_allowed = true;

}  // namespace

bool is_screen_sleep_allowed() {
    return sleep_allowed;
}

void allow_screen_sleep(bool allowed) {
    sleep_allowed = allowed;
    if (SDL_WasInit(SDL_INIT_VIDEO)) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace engine
