// Whether the desktop may blank the screen while the game is open. It may, until it is told otherwise.
#pragma once

namespace engine {

bool is_screen_sleep_allowed();
void allow_screen_sleep(bool allowed);

}  // namespace engine
