#include "Engine/backend/WindowSurface.h"

#include <SDL_egl.h>
#include <dlfcn.h>

#include "Engine/io/Log.h"

namespace engine {

// The library that SDL loaded to draw through EGL, if it did; it is not loaded here for the asking.
struct WindowSurface::Egl {
    Egl() : library(dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        if (!library) return;
        get_display = reinterpret_cast<decltype(get_display)>(dlsym(library, "eglGetCurrentDisplay"));
        get_surface = reinterpret_cast<decltype(get_surface)>(dlsym(library, "eglGetCurrentSurface"));
        query = reinterpret_cast<decltype(query)>(dlsym(library, "eglQuerySurface"));
        set = reinterpret_cast<decltype(set)>(dlsym(library, "eglSurfaceAttrib"));
    }
    Egl(const Egl&) = delete;
    Egl& operator=(const Egl&) = delete;
    ~Egl() {
        if (library) dlclose(library);
    }

    bool is_whole() const { return get_display && get_surface && query && set; }

    // A swap leaves a pixel buffer alone. A window's surface keeps its pixels if it can be told to, and then
    // says so.
    bool keeps_pixels(EGLDisplay display, EGLSurface surface) const {
        // Not a pixel buffer's answer, which is true or false.
        constexpr EGLint not_answered = -1;
        EGLint largest = not_answered;
        if (query(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != not_answered) return true;
        EGLint behaviour = 0;
        return set(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
    }

    void* library;
    decltype(&eglGetCurrentDisplay) get_display = nullptr;
    decltype(&eglGetCurrentSurface) get_surface = nullptr;
    decltype(&eglQuerySurface) query = nullptr;
    decltype(&eglSurfaceAttrib) set = nullptr;
};

WindowSurface::WindowSurface() : _egl(std::make_unique<Egl>()) {
    if (!_egl->is_whole()) _egl.reset();
}

WindowSurface::~WindowSurface() = default;

std::optional<Size> WindowSurface::keeping_pixels() {
    if (!_egl) return std::nullopt;
    const EGLDisplay display = _egl->get_display();
    const EGLSurface surface = _egl->get_surface(EGL_DRAW);
    if (surface == EGL_NO_SURFACE) return std::nullopt;
    if (surface != _asked) {
        _asked = surface;
        _keeps = _egl->keeps_pixels(display, surface);
        log::info(_keeps ? "the window keeps its pixels over a swap"
                         : "the window may lose its pixels over a swap");
    }
    EGLint width = 0, height = 0;
    if (!_keeps || !_egl->query(display, surface, EGL_WIDTH, &width) ||
        !_egl->query(display, surface, EGL_HEIGHT, &height)) {
        return std::nullopt;
    }
    return Size{width, height};
}

}  // namespace engine
