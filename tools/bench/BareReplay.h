// The yardstick: a frame's triangles, prepared beforehand, handed to SDL with nothing else to do.
#pragma once

#include <SDL.h>

#include <vector>

#include "Engine/backend/Renderer.h"

namespace bench {

class BareReplay {
public:
    // The renderer must have drawn the list, which leaves each texture's blend mode set.
    BareReplay(engine::Renderer& renderer, const engine::DrawList& list);

    void show() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Renderer* _renderer;
    std::vector<Call> _calls;
};

// Returns when all that was asked of the renderer has really been drawn.
void finish_drawing(SDL_Renderer* renderer);

}  // namespace bench
