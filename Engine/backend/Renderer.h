// Draws draw lists with SDL, one call a batch. Textures may outlive it.
#pragma once

#include <memory>
#include <vector>

#include "Engine/scene/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Renderer {
public:
    // Throws std::runtime_error if there is no way at all to draw into the window.
    Renderer(SDL_Window* window, bool wait_for_refresh);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    Size output_size() const;

    // Brings the renderer's copy up to date, and frees the pixels of a texture that no longer changes.
    // Drawing does this too. Gives none for a texture that cannot be drawn.
    SDL_Texture* upload(Texture& texture);

    void draw(const DrawList& list);
    void present();
    // Draws into a picture of that size instead of the window.
    Bitmap capture(const DrawList& list, int width, int height);

    // For the benchmark, which compares draw() with bare calls.
    SDL_Renderer* handle() const { return _sdl.get(); }

private:
    void _convert(std::span<const Vertex> vertices);

    std::shared_ptr<SDL_Renderer> _sdl;
    // Filtering premultiplied colours leaves no fringes. Only the software renderer cannot blend them.
    bool _premultiplied;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
