// Draws draw lists with SDL, one call a batch, onto a picture kept between frames: a frame draws again only
// where it changed. The window holds that picture itself where its pixels outlast a swap; elsewhere it is
// kept in a texture and copied to the window. Textures may outlive it.
#pragma once

#include <memory>
#include <vector>

#include "Engine/backend/WindowSurface.h"
#include "Engine/scene/Damage.h"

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
    // Readies pixels for upload as upload() would, on any thread; the texture that takes them is `prepared`.
    void prepare(Bitmap& bitmap) const;
    // Gives a texture of the bitmap's size, which nothing draws yet, `rows` of its prepared pixels from
    // `first_row`; the first band makes it. A large texture is so filled over several frames, and takes the
    // place of the one whose pixels it replaces only once it is whole (Texture::replace).
    void upload_rows(std::unique_ptr<Texture::Upload>& filling, const Bitmap& bitmap, int first_row,
                     int rows);

    // Brings the picture up to date where the list's damage says, and tells whether anything changed. A
    // picture of another size, or one that has been forgotten or has moved between the window and a texture,
    // is drawn whole. Where no picture can be kept, a changed frame is drawn whole into the window instead.
    bool update(const DrawList& list, const Damage& damage);
    // Shows what the last update drew, copying the kept picture to the window if it was drawn in a texture.
    void present();
    // The next update draws the whole picture: the window has lost its pixels, or the renderer its targets'.
    void forget_picture() { _holder = Holder::none; }
    // Draws the whole list into a picture of that size instead of the window.
    Bitmap capture(const DrawList& list, int width, int height);
    // What the last update drew, before it is shown, for tests that compare it with a whole drawing.
    Bitmap drawn_picture();
    // Draws the list whole where the last update drew, and reads it back: what it is compared with. The
    // window and a texture fill the pixels of an edge on pixel middles differently, so each is held to its
    // own kind.
    Bitmap redraw_whole(const DrawList& list);
    // Whether the last update drew into the window and kept nothing apart.
    bool drew_into_window() const { return _holder == Holder::window; }

    // For the benchmark, which compares drawing with bare calls.
    SDL_Renderer* handle() const { return _sdl.get(); }

private:
    struct KeptPicture;
    enum class Holder { none, kept, window };

    // Into the current target: where no regions are given, all of it. The batches that the damage found
    // opaque are drawn without blending, and each batch only within its bounds; a whole drawing without it
    // blends every batch, all over.
    void _draw(const DrawList& list, std::span<const PixelRect> regions = {},
               std::span<const PixelRect> batch_bounds = {}, const std::vector<bool>& opaque_batches = {});
    // Within the region, if one is given.
    void _draw_batches(const DrawList& list, const PixelRect* region, std::span<const PixelRect> batch_bounds,
                       const std::vector<bool>& opaque_batches);
    void _convert(std::span<const Vertex> vertices);
    bool _window_keeps(int width, int height);
    bool _keep_picture(int width, int height);

    std::shared_ptr<SDL_Renderer> _sdl;
    WindowSurface _surface;
    std::unique_ptr<KeptPicture> _kept;
    // What holds the last list's whole picture, and its size.
    Holder _holder = Holder::none;
    Size _held;
    bool _cannot_keep = false;
    // Filtering premultiplied colours leaves no fringes. Only the software renderer cannot blend them.
    bool _premultiplied;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
