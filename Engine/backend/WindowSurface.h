// Whether the window's own pixels outlast a swap, so that a frame may draw into it only where it changed. EGL
// is asked, and only EGL: a window drawn through GLX, or by the software renderer, is taken to lose them.
#pragma once

#include <memory>
#include <optional>

#include "Engine/scene/Geometry.h"

namespace engine {

class WindowSurface {
public:
    // Once the renderer has made its context, which loads EGL where it draws through it.
    WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;
    ~WindowSurface();

    // Where the context now current keeps its window's pixels over a swap, the size of its surface in pixels.
    // Asks once a surface, and asks EGL to keep them where it can.
    std::optional<Size> keeping_pixels();

private:
    struct Egl;

    std::unique_ptr<Egl> _egl;
    void* _asked = nullptr;  // the surface
    bool _keeps = false;
};

}  // namespace engine
