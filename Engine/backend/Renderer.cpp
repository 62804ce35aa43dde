/*
 * Turns a draw list into SDL geometry calls, redrawing just the changed rectangles of a picture
 * that outlives the frame. update() picks what holds that picture, decides between parts and
 * whole, and hands over to _draw(), which converts the vertices and lets _draw_batches() upload
 * textures as it meets them; present() then shows the result. _holder and _held record where the
 * last update left its picture and at what size, and parts may be drawn only while both still
 * match. Whether colours are premultiplied is settled once, in the constructor, and uploads,
 * vertex colours and blend modes must all follow it.
 */
#include "Engine/backend/Renderer.h"

#include <stdexcept>

#include "Engine/backend/Sdl.h"
#include "Engine/io/Log.h"

namespace engine {
namespace {

constexpr int pixel_bytes = sizeof(Color);
// Two triangles that share the diagonal from corner 0 to corner 2. Quad 5 of a batch thus uses
// vertices 20, 21, 22 and 20, 22, 23.
constexpr int quad_corners[] = {0, 1, 2, 0, 2, 3};

SDL_BlendMode blend_mode(Blend blend, bool premultiplied) {
    if (!premultiplied) return blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendFactor ground =
        blend == Blend::add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // The colour is taken as it is, since its alpha has already been multiplied in. The alpha
    // factors, zero and one, leave the target's own alpha alone, so a target cleared to opaque
    // stays opaque.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, ground, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 + 127) / 255
// = 100.
void premultiply(Color& color) {
    if (color.a == 255) return;
    color.r = static_cast<std::uint8_t>((color.r * color.a + 127) / 255);
    color.g = static_cast<std::uint8_t>((color.g * color.a + 127) / 255);
    color.b = static_cast<std::uint8_t>((color.b * color.a + 127) / 255);
}

// Undoes premultiply() as far as rounding lets it: 100 at alpha 128 gives (25500 + 64) / 128 =
// 199, where 200 went in. A clear pixel has no colour to recover and would divide by zero; the cap
// holds channels that exceed their alpha.
void unpremultiply(Color& color) {
    if (color.a == 0) return;
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + color.a / 2) / color.a));
    }
}

// With straight alpha, filtering mixes in the colour of clear pixels. This gives them that of a neighbour.
void bleed_into_clear_pixels(Bitmap& bitmap) {
    Color* const pixels = bitmap.pixels.data();
    const int count = bitmap.width * bitmap.height;
    for (int index = 0; index < count; ++index) {
        if (pixels[index].a == 0) continue;
        for (const int row : {index - bitmap.width, index, index + bitmap.width}) {
            // The bounds keep the walk inside the array. At index 1 of a picture 4 wide the row
            // above is -3, so the loop would run from 0 to -2 and does nothing.
            for (int near = std::max(row - 1, 0); near <= row + 1 && near < count; ++near) {
                if (pixels[near].a == 0) pixels[near] = pixels[index].faded(0);
            }
        }
    }
}

// Must run once on any pixels: premultiplying a second time would darken whatever is partly clear.
void prepare(Bitmap& bitmap, bool premultiplied) {
    if (premultiplied) {
        std::ranges::for_each(bitmap.pixels, premultiply);
    } else {
        bleed_into_clear_pixels(bitmap);
    }
}

// Copies row by row, so the region must lie inside the source. In a picture 100 wide, a region at
// x 10, y 2 starts at pixel 210.
Bitmap copy_of(const Bitmap& source, const Texture::Region& region) {
    Bitmap part{region.width, region.height};
    for (int y = region.y; y < region.y + region.height; ++y) {
        const auto row = source.pixels.begin() + y * source.width + region.x;
        part.pixels.insert(part.pixels.end(), row, row + region.width);
    }
    return part;
}

// Drawn in regions, each batch is drawn once for each region that it touches; a frame that changes most of
// the picture costs less drawn whole, once.
bool is_most_of(const Damage& damage) {
    constexpr std::int64_t most_parts = 3, of_parts = 4;
    std::int64_t changed = 0;
    for (const PixelRect& region : damage.regions) changed += std::int64_t{region.width} * region.height;
    // Whole numbers keep the three quarters exact: of 100 x 100 pixels, 7500 changed give 30000 >=
    // 30000, which counts as most. The sums are 64 bits wide so that large pictures do not
    // overflow, and regions that overlap are counted twice.
    return changed * of_parts >= std::int64_t{damage.width} * damage.height * most_parts;
}

SDL_Rect to_sdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// What `paint` draws onto a picture of that size; all clear if the renderer cannot make one.
Bitmap paint_offscreen(SDL_Renderer* renderer, int width, int height, auto paint) {
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::clear)};
    if (!renderer) return bitmap;
    const sdl::Owned<SDL_Texture, SDL_DestroyTexture> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        log::error("cannot draw offscreen: ", SDL_GetError());
        return bitmap;
    }
    paint();
    // Reads from the current target, so it has to come after painting and before the target is set
    // back. What is current afterwards is the window, not an earlier target, so this must not be
    // called in the middle of drawing into another texture.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         width * pixel_bytes);
    SDL_SetRenderTarget(renderer, nullptr);
    return bitmap;
}

// The SDL texture behind a Texture. It holds the renderer weakly, so it may outlive it: handle()
// then gives null, writes do nothing, and reading back gives clear pixels.
class UploadedTexture : public Texture::Upload {
public:
    UploadedTexture(const std::shared_ptr<SDL_Renderer>& renderer, bool premultiplied, const Bitmap& bitmap)
        : _renderer(renderer),
          _premultiplied(premultiplied),
          _handle(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    bitmap.width, bitmap.height)) {
        // After a failure the object stays, with a null handle. upload() therefore does not try
        // again for that texture, and batches that use it are skipped.
        if (_handle) {
            SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
        } else {
            log::error("cannot make a texture of ", bitmap.width, "x", bitmap.height, ": ", SDL_GetError());
        }
    }
    UploadedTexture(const UploadedTexture&) = delete;
    UploadedTexture& operator=(const UploadedTexture&) = delete;
    // A renderer takes its textures with it.
    ~UploadedTexture() override {
        if (handle()) SDL_DestroyTexture(_handle);
    }

    SDL_Texture* handle() const { return _renderer.expired() ? nullptr : _handle; }

    // Takes the pixels by value because preparing changes them in place; a caller that needs its
    // own unchanged passes a copy.
    void write(Bitmap part, int x, int y, bool prepared = false) {
        if (!handle()) return;
        if (!prepared) prepare(part, _premultiplied);
        const SDL_Rect area{x, y, part.width, part.height};
        SDL_UpdateTexture(_handle, &area, part.pixels.data(), part.width * pixel_bytes);
    }

    // Of prepared pixels, in place.
    void write_rows(const Bitmap& bitmap, int first_row, int rows) {
        if (!handle()) return;
        const SDL_Rect area{0, first_row, bitmap.width, rows};
        // The rows are full width and lie one after another, so the band can be handed over where
        // it is. The first row must exist in the bitmap.
        SDL_UpdateTexture(_handle, &area, &bitmap.pixels[static_cast<std::size_t>(first_row) * bitmap.width],
                          bitmap.width * pixel_bytes);
    }

    Bitmap read_back(const Texture::Region& region) const override {
        SDL_Renderer* const renderer = _renderer.lock().get();
        Bitmap part = paint_offscreen(renderer, region.width, region.height, [&] {
            const SDL_Rect area{region.x, region.y, region.width, region.height};
            // Copies alpha as well as colour instead of blending onto the target. The mode stays
            // on the texture, which does no harm as _draw_batches() sets it again before drawing.
            SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, _handle, &area, nullptr);
        });
        if (_premultiplied) std::ranges::for_each(part.pixels, unpremultiply);
        return part;
    }

private:
    std::weak_ptr<SDL_Renderer> _renderer;
    bool _premultiplied;
    SDL_Texture* _handle;
};

bool is_accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

std::shared_ptr<SDL_Renderer> create_renderer(SDL_Window* window, bool wait_for_refresh) {
    // Hints go before the renderer is made, since SDL reads them then.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = wait_for_refresh ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // A window told to draw through EGL where only GLX works is left to the software renderer, which is many
    // times slower than GLX.
    if (renderer && !is_accelerated(renderer) &&
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // A window can have one renderer at a time, so the first has to go before the second is
        // made. The second is kept even if it is a software one too; only having none at all
        // throws.
        SDL_DestroyRenderer(renderer);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (renderer && is_accelerated(renderer))
            log::info("EGL cannot draw here, so the window draws through GLX");
    }
    if (!renderer) throw std::runtime_error(concat("cannot draw: ", SDL_GetError()));
    return {renderer, SDL_DestroyRenderer};
}

}  // namespace

struct Renderer::KeptPicture {
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture;
    int width;
    int height;
};

// Setting the blend mode doubles as the test for premultiplied colours: a renderer that refuses it
// gets straight alpha throughout. _sdl is declared before _premultiplied, so handle() is ready by
// then.
Renderer::Renderer(SDL_Window* window, bool wait_for_refresh)
    : _sdl(create_renderer(window, wait_for_refresh)),
      _premultiplied(SDL_SetRenderDrawBlendMode(handle(), blend_mode(Blend::normal, true)) == 0) {}

// Defined here, where KeptPicture and SDL_Vertex are complete types, as destroying the members
// requires.
Renderer::~Renderer() = default;

Size Renderer::output_size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return {width, height};
}

// The first call sends the whole picture, later ones only the regions noted in `changes`. The cast
// is unchecked, so whatever is put in texture.uploaded must be an UploadedTexture.
SDL_Texture* Renderer::upload(Texture& texture) {
    Bitmap& bitmap = texture.bitmap;
    const bool is_new = !texture.uploaded;
    if (is_new) texture.uploaded = std::make_unique<UploadedTexture>(_sdl, _premultiplied, bitmap);
    auto& uploaded = static_cast<UploadedTexture&>(*texture.uploaded);

    if (is_new) {
        // The picture cache notes it as it decodes.
        if (texture.clear_blocks.empty()) DamageTracker::note_opacity(texture);
        // A texture without `changes` gives its pixels away here, leaving the bitmap with a size
        // but no pixels, so its opacity has to be noted first. One with `changes` keeps them,
        // because later regions are copied from them and prepared afresh.
        uploaded.write(
            {bitmap.width, bitmap.height, texture.changes ? bitmap.pixels : std::move(bitmap.pixels)}, 0, 0,
            texture.prepared);
    } else if (texture.changes) {
        for (const auto& region : *texture.changes)
            uploaded.write(copy_of(bitmap, region), region.x, region.y);
    }
    // Also after a first upload, which has already sent these regions along with the rest.
    if (texture.changes) texture.changes->clear();
    return uploaded.handle();
}

void Renderer::prepare(Bitmap& bitmap) const {
    // Qualified, since the plain name would find this member function.
    engine::prepare(bitmap, _premultiplied);
}

void Renderer::upload_rows(std::unique_ptr<Texture::Upload>& filling, const Bitmap& bitmap, int first_row,
                           int rows) {
    if (!filling) filling = std::make_unique<UploadedTexture>(_sdl, _premultiplied, bitmap);
    static_cast<UploadedTexture&>(*filling).write_rows(bitmap, first_row, rows);
}

void Renderer::_convert(std::span<const Vertex> vertices) {
    _vertices.resize(vertices.size());
    SDL_Vertex* converted = _vertices.data();
    for (Vertex vertex : vertices) {
        if (_premultiplied) premultiply(vertex.color);
        // SDL refuses a whole batch for one coordinate that a rounding error has put outside the texture.
        *converted++ = {{vertex.position.x, vertex.position.y},
                        {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                        {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}};
    }
    // The indices are the same for any list, so they are only ever added to. With 18 in place, for
    // 3 quads, a list of 5 quads adds those of quads 3 and 4.
    for (std::size_t quad = _indices.size() / std::size(quad_corners); quad < vertices.size() / 4; ++quad) {
        for (const int corner : quad_corners) _indices.push_back(static_cast<int>(quad) * 4 + corner);
    }
}

bool Renderer::update(const DrawList& list, const Damage& damage) {
    // A window on its way to being minimised may have no pixels for a frame.
    if (damage.width <= 0 || damage.height <= 0) return false;
    const Size size{damage.width, damage.height};
    const bool window_keeps = _window_keeps(damage.width, damage.height);
    // _keep_picture() may create the texture, so it is asked only when the window cannot keep its
    // pixels. If it fails, the window is drawn into all the same.
    const Holder holder =
        window_keeps || !_keep_picture(damage.width, damage.height) ? Holder::window : Holder::kept;
    // After forget_picture() the holder is `none`, which matches neither choice here and so forces
    // a whole drawing.
    const bool held = _holder == holder && _held == size;
    if (held && damage.regions.empty()) return false;
    if (holder == Holder::window) _kept.reset();
    // A window that cannot keep its pixels, where no texture can keep them either, is drawn whole.
    const bool in_parts = held && (holder == Holder::kept || window_keeps) && !is_most_of(damage);
    SDL_SetRenderTarget(handle(), holder == Holder::kept ? _kept->texture.get() : nullptr);
    // No regions means the whole picture to _draw(). That is unambiguous, because a held picture
    // without damage has already returned above.
    _draw(list, in_parts ? damage.regions : std::span<const PixelRect>{}, damage.batch_bounds,
          damage.opaque_batches);
    SDL_SetRenderTarget(handle(), nullptr);
    _holder = holder;
    _held = size;
    return true;
}

// Drawn into, a window of another size than its surface would be drawn in part, or stretched.
bool Renderer::_window_keeps(int width, int height) {
    const std::optional<Size> surface = _surface.keeping_pixels();
    return surface && *surface == Size{width, height} && output_size() == *surface;
}

bool Renderer::_keep_picture(int width, int height) {
    if (_kept && _kept->width == width && _kept->height == height) return true;
    // One failure is remembered for good, at other sizes too, so that a frame does not repeat the
    // attempt and the warning.
    if (_cannot_keep) return false;
    // Frees the old texture first, so that two full pictures never take up memory together. The
    // new one starts undefined; update() draws it whole, as the holder or the size no longer
    // matches.
    _kept.reset();
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture(
        SDL_CreateTexture(handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
        log::warning("drawing every changed frame whole, since the picture cannot be kept: ", SDL_GetError());
        _cannot_keep = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    _kept = std::make_unique<KeptPicture>(KeptPicture{std::move(texture), width, height});
    return true;
}

void Renderer::_draw(const DrawList& list, std::span<const PixelRect> regions,
                     std::span<const PixelRect> batch_bounds, const std::vector<bool>& opaque_batches) {
    _convert(list.vertices());
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (regions.empty()) {
        SDL_RenderClear(handle());
        _draw_batches(list, nullptr, batch_bounds, opaque_batches);
    }
    for (const PixelRect& region : regions) {
        // Clearing would ignore the clip.
        const SDL_Rect area = to_sdl(region);
        // Set anew for each region, since _draw_batches() leaves the clip of its last batch
        // behind.
        SDL_RenderSetClipRect(handle(), &area);
        SDL_SetRenderDrawBlendMode(handle(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(handle(), &area);
        _draw_batches(list, &region, batch_bounds, opaque_batches);
    }
    // A clip left in place would also cut off the next clear and the copy in present().
    SDL_RenderSetClipRect(handle(), nullptr);
}

void Renderer::_draw_batches(const DrawList& list, const PixelRect* region,
                             std::span<const PixelRect> batch_bounds,
                             const std::vector<bool>& opaque_batches) {
    const std::span<const DrawList::Batch> batches = list.batches();
    // The index is shared: where bounds or opaque flags are given, there must be one for each
    // batch, in the same order.
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        PixelRect clip = pixels_inside(batch.clip);
        // Beyond what a batch may change its quads are clear, and filling those pixels would change none.
        if (!batch_bounds.empty()) clip = clip.intersection(batch_bounds[index]);
        if (region) clip = clip.intersection(*region);
        // Skipped before the upload, so a texture out of sight costs nothing and keeps its noted
        // changes until it is drawn.
        if (clip.is_empty()) continue;
        SDL_Texture* const texture = batch.texture ? upload(*batch.texture) : nullptr;
        // Without a texture SDL would fill the quads with their plain vertex colours.
        if (batch.texture && !texture) continue;

        // Premultiplied, an opaque source blended over anything is itself; not blending spares the rasteriser
        // reading what lies beneath, and lets it drop what it had to draw there before.
        const bool opaque = _premultiplied && !opaque_batches.empty() && opaque_batches[index];
        const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : blend_mode(batch.blend, _premultiplied);
        // SDL takes the mode from the texture for textured geometry and from the renderer for the
        // rest.
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(handle(), mode);
        const SDL_Rect area = to_sdl(clip);
        SDL_RenderSetClipRect(handle(), &area);
        // The vertices start at the batch's first, so its indices count from 0 and one index list
        // serves every batch. Eight vertices are two quads and take 12 indices.
        SDL_RenderGeometry(handle(), texture, &_vertices[batch.first_vertex],
                           static_cast<int>(batch.vertex_count), _indices.data(),
                           static_cast<int>(batch.vertex_count / 4 * std::size(quad_corners)));
    }
}

void Renderer::present() {
    if (_holder == Holder::kept) {
        // The picture's own size, so that it is copied pixel for pixel and not stretched.
        const SDL_Rect area{0, 0, _kept->width, _kept->height};
        SDL_RenderCopy(handle(), _kept->texture.get(), nullptr, &area);
    }
    SDL_RenderPresent(handle());
}

// Leaves _holder, _held and the kept picture as they were, so the next update can still draw in
// parts.
Bitmap Renderer::capture(const DrawList& list, int width, int height) {
    return paint_offscreen(handle(), width, height, [&] { _draw(list); });
}

// Call it before present(): after a swap the window's pixels may be gone.
Bitmap Renderer::drawn_picture() {
    const bool kept = _holder == Holder::kept;
    const Size size = kept ? Size{_kept->width, _kept->height} : output_size();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, colors::clear)};
    if (kept) SDL_SetRenderTarget(handle(), _kept->texture.get());
    SDL_RenderReadPixels(handle(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         width * pixel_bytes);
    SDL_SetRenderTarget(handle(), nullptr);
    return bitmap;
}

// Draws over the last update's picture, so drawn_picture() has to be called first if both are
// wanted.
Bitmap Renderer::redraw_whole(const DrawList& list) {
    if (_holder == Holder::kept) SDL_SetRenderTarget(handle(), _kept->texture.get());
    _draw(list);
    SDL_SetRenderTarget(handle(), nullptr);
    return drawn_picture();
}

}  // namespace engine
