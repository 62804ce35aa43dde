#include "Engine/widgets/Spotlight.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

Spotlight::Spotlight(Color veil, std::string_view hole_picture, Vec2 hole_center)
    : _veil(veil),
      _cutout(hole_picture.empty() ? Picture{} : PictureCache::instance().cutout(hole_picture)),
      _hole(Rect::around(hole_center, _cutout.size)) {}

void Spotlight::draw(DrawList& list, const DrawState& state) {
    const auto [width, height] = size();
    for (const Rect& around :
         {Rect::between({0, 0}, {width, _hole.bottom()}), Rect::between({0, _hole.top()}, {width, height}),
          Rect::between({0, _hole.bottom()}, {_hole.left(), _hole.top()}),
          Rect::between({_hole.right(), _hole.bottom()}, {width, _hole.top()})}) {
        if (!around.is_empty()) list.add_fill(around, state, _veil);
    }
    list.add_picture(_cutout, _hole, state, _veil);
}

}  // namespace engine
