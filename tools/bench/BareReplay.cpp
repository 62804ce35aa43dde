/*
 * Turns a draw list into ready SDL calls once, so that showing it again costs little beyond SDL's
 * own work. The constructor resolves textures, clips, vertices and indices for each batch; show()
 * only submits them, in the list's order, and presents. Since presenting need not wait for the
 * drawing, a timing has to end with finish_drawing().
 */
#include "tools/bench/BareReplay.h"

namespace bench {

BareReplay::BareReplay(engine::Renderer& renderer, const engine::DrawList& list)
    : _renderer(renderer.handle()) {
    for (const auto& batch : list.batches()) {
        const auto& [origin, size] = batch.clip;
        Call call{batch.texture ? renderer.upload(*batch.texture) : nullptr,
                  {static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.width),
                   static_cast<int>(size.height)}};
        for (const auto& [at, color, uv] : list.vertices().subspan(batch.first_vertex, batch.vertex_count)) {
            // SDL_RenderGeometry refuses texture coordinates outside 0 to 1.
            call.vertices.push_back({{at.x, at.y},
                                     {color.r, color.g, color.b, color.a},
                                     {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
        }
        // Every four vertices form a quad of two triangles, counted from the batch's own first
        // vertex: the second quad gives 4, 5, 6 and 4, 6, 7.
        for (int first = 0; first < std::ssize(call.vertices); first += 4) {
            call.indices.insert(call.indices.end(),
                                {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        _calls.push_back(std::move(call));
    }
}

void BareReplay::show() const {
    SDL_RenderClear(_renderer);
    for (const Call& call : _calls) {
        SDL_RenderSetClipRect(_renderer, &call.clip);
        SDL_RenderGeometry(_renderer, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }
    // The clip stays set on the renderer, so the last batch's would otherwise limit later drawing.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderPresent(_renderer);
}

void finish_drawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    // SDL must carry out its queued commands before it can read a pixel back, and one is enough.
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
