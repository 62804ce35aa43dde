/*
 * Lays its children out in a row or column and reports which of them was tapped. The layout is
 * redone whenever the children, the size or the spacing change, and an item's index is its place
 * among the children.
 */
#include "Engine/widgets/ListView.h"

namespace engine {

void ListView::set_spacing(float spacing) {
    _spacing = spacing;
    _arrange();
}

Widget* ListView::item(int index) const {
    return index >= 0 && index < item_count() ? dynamic_cast<Widget*>(children()[index].get()) : nullptr;
}

std::shared_ptr<Widget> ListView::clone_self() const {
    auto copy = std::make_shared<ListView>(*this);
    // The copy does not report selections to the original's handler.
    copy->_selected = nullptr;
    return copy;
}

void ListView::_arrange() {
    const bool sideways = direction() == Direction::horizontal;
    const auto extent = [sideways](const Node& item) {
        return sideways ? item.size().width : item.size().height;
    };

    // Starts one spacing short, as there is one gap fewer than items: 30 and 50 with a spacing of
    // 10 make -10 + 40 + 60 = 90.
    float length = -_spacing;
    for (const auto& item : children()) length += extent(*item) + _spacing;
    set_inner_size(sideways ? Size{length, 0} : Size{0, length});

    float start = 0;
    for (const auto& item : children()) {
        const float middle = start + extent(*item) / 2;
        // y grows upwards, so a column counts down from the inner height: at 90, the first item of
        // 30 has its middle at 75.
        const Vec2 place =
            sideways ? Vec2{middle, center().y} : Vec2{center().x, inner_size().height - middle};
        // `place` is meant for the item's centre, while a position belongs to its anchor; the
        // difference is added.
        item->set_position(place + item->size().at(item->anchor()) - item->center());
        start += extent(*item) + _spacing;
    }
}

void ListView::onRelease(const Touch& touch, bool tapped) {
    ScrollView::onRelease(touch, tapped);
    if (!tapped || !_selected) return;
    const auto hit =
        std::ranges::find_if(children(), [&](const auto& item) { return item->hit_test(touch.location); });
    if (hit == children().end()) return;
    // The copy lets the handler set another one while it runs.
    const auto selected = _selected;
    selected(static_cast<int>(hit - children().begin()));
}

}  // namespace engine
