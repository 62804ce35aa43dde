/*
 * Shows a picture over the widget's whole size; both ways of setting one meet in _show.
 */
#include "Engine/widgets/Image.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

Image& Image::set_picture(std::string_view name) {
    return _show(name.empty() ? Picture{} : PictureCache::instance().get(name), std::string(name));
}

Image& Image::set_picture(Picture picture) {
    // The name is cleared, so shown_picture() does not go on naming an earlier picture.
    return _show(std::move(picture), {});
}

Image& Image::_show(Picture picture, std::string name) {
    _picture = std::move(picture);
    _picture_name = std::move(name);
    fit_content(_picture.size);
    // Comes last, so that an override finds the new picture, name and size in place.
    onPictureChanged();
    return *this;
}

Image& Image::set_flip(Flip flip) {
    _flip = flip;
    return *this;
}

void Image::draw(DrawList& list, const DrawState& state) {
    list.add_picture(_picture, {{}, size()}, state, color(), _flip);
}

}  // namespace engine
