/*
 * Draws a box and, while it is checked, a mark centred on it; a click flips the state and reports
 * it.
 */
#include "Engine/widgets/CheckBox.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

CheckBox::CheckBox(std::string_view box, std::string_view mark)
    : Image(box), _mark(PictureCache::instance().get(mark)) {
    set_touchable(true);
}

std::shared_ptr<Widget> CheckBox::clone_self() const {
    auto copy = std::make_shared<CheckBox>(*this);
    // The copy keeps its state but does not report to the original's handler.
    copy->_toggled = nullptr;
    return copy;
}

void CheckBox::draw(DrawList& list, const DrawState& state) {
    Image::draw(list, state);
    if (_checked) list.add_picture(_mark, Rect::around(center(), _mark.size), state, color());
}

void CheckBox::onClicked() {
    _checked = !_checked;
    // Called through a copy, so the handler may replace itself by on_toggle.
    if (const auto toggled = _toggled) toggled(_checked);
}

}  // namespace engine
