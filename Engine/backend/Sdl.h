// Owning pointers to SDL's objects, and scoped use of its subsystems. For the backend's sources only.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps a subsystem running, if it starts.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : _flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(_flag); }

    explicit operator bool() const { return _flag != 0; }

private:
    Uint32 _flag;
};

}  // namespace engine::sdl
