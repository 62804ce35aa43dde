// Resident memory, of this process and of a bare SDL window in a process of its own.
#pragma once

namespace bench {

inline constexpr const char* bare_window_option = "--bare-window";

// In MiB.
double resident_mib();

// Runs this program again with bare_window_option, and returns what that printed.
double bare_window_mib();

// Opens a window offscreen as the game does, through SDL alone, shows a few empty frames, and prints its
// resident memory. Returns the exit status.
int show_bare_window();

}  // namespace bench
