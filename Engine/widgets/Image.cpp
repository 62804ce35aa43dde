#include "Engine/widgets/Image.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

Image& Image::set_picture(std::string_view name) {
    std::string kept(name);
    set_picture(name.empty() ? Picture{} : PictureCache::instance().get(name));
    _picture_name = std::move(kept);
    return *this;
}

Image& Image::set_picture(Picture picture) {
    _picture = std::move(picture);
    _picture_name.clear();
    fit_content(_picture.size);
    return *this;
}

Image& Image::set_flip(Flip flip) {
    _flip = flip;
    return *this;
}

Image& Image::set_blend(Blend blend) {
    _blend = blend;
    return *this;
}

void Image::draw(DrawList& list, const DrawState& state) {
    list.add_picture(_picture, {{}, size()}, state, color(), _flip, _blend);
}

}  // namespace engine
