/*
 * Measures resident memory against a baseline taken in a fresh process, where nothing of the game
 * has been loaded. The parent runs its own program through a pipe; the child shows a bare window,
 * prints a single number and exits, and the parent parses that number.
 */
#include "tools/bench/Memory.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/bench/BareReplay.h"

namespace bench {

double resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the figure in kB, and stod stops at the unit: "VmRSS: 204800 kB" yields
        // 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    throw std::runtime_error("the system does not tell the resident memory");
}

double bare_window_mib() {
    // The link is resolved here, because inside the shell that popen starts it would name the
    // shell.
    const std::string command =
        "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + bare_window_option;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    double mib = 0;
    // A child that fails prints no number, so the scan catches that as well.
    if (!output || std::fscanf(output.get(), "%lf", &mib) != 1 || mib <= 0)
        throw std::runtime_error("a bare SDL window could not be measured");
    return mib;
}

int show_bare_window() {
    constexpr int frames = 3;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* const window = SDL_CreateWindow(
        "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(engine::design_size.width),
        static_cast<int>(engine::design_size.height), SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return EXIT_FAILURE;
    for (int frame = 0; frame < frames; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    // Memory is read only after the frames are really drawn, and while window and renderer still
    // exist.
    finish_drawing(renderer);
    std::cout << resident_mib() << std::endl;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}

}  // namespace bench
