// Dims the whole screen but for a hole in the shape of a picture.
#pragma once

#include "Engine/scene/Node.h"

namespace engine {

class Spotlight : public Layer {
public:
    // Without a picture there is no hole.
    Spotlight(Color veil, std::string_view hole_picture, Vec2 hole_center);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Color _veil;
    Picture _cutout;
    Rect _hole;
};

}  // namespace engine
