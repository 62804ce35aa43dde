#include "Engine/widgets/PageView.h"

namespace engine {
namespace {

constexpr float snap_seconds = 0.2f;
constexpr float turn_share = 0.125f;  // of the view's width
constexpr float overrun_resistance = 0.35f;

}  // namespace

Widget* PageView::page(int index) const {
    return index >= 0 && index < page_count() ? dynamic_cast<Widget*>(children()[index].get()) : nullptr;
}

std::shared_ptr<Widget> PageView::clone_self() const {
    auto copy = std::make_shared<PageView>(*this);
    copy->_turned = nullptr;
    return copy;
}

void PageView::_arrange() {
    float left = 0;
    for (const auto& page : children()) {
        page->set_position(Vec2{left, 0} + page->size().at(page->anchor()));
        left += size().width;
    }
    _index = std::clamp(_index, 0, std::max(0, page_count() - 1));
    _snap_speed = 0;
    set_advancing(false);
    set_child_offset({_rest_offset(), 0});
}

void PageView::jump_to_page(int index) {
    if (!page(index)) return;
    _index = index;
    _arrive();
}

void PageView::scroll_to_page(int index) {
    if (!page(index)) return;
    _index = index;
    _snap_speed = std::max(1.f, std::abs(_rest_offset() - child_offset().x) / snap_seconds);
    set_advancing(true);
}

void PageView::_arrive() {
    _snap_speed = 0;
    set_advancing(false);
    set_child_offset({_rest_offset(), 0});
    if (const auto turned = _turned) turned();
}

void PageView::advance(float seconds) {
    const float way = _rest_offset() - child_offset().x;
    const float step = _snap_speed * seconds;
    if (std::abs(way) <= step) {
        _arrive();
    } else {
        set_child_offset({child_offset().x + std::copysign(step, way), 0});
    }
}

// A snap that is cut short still counts as a turn, so that the next page has been drawn when it is pulled in.
void PageView::onPress(const Touch& /*touch*/) {
    if (_snap_speed > 0) _arrive();
}

void PageView::onDrag(Vec2 step) {
    const float pulled = child_offset().x - _rest_offset();
    const bool past_an_end = !page(pulled + step.x > 0 ? _index - 1 : _index + 1);
    const float moved = pulled + step.x * (past_an_end ? overrun_resistance : 1);
    set_child_offset({_rest_offset() + std::clamp(moved, -size().width, size().width), 0});
}

void PageView::onRelease(const Touch& /*touch*/, bool /*tapped*/) {
    const float pulled = child_offset().x - _rest_offset();
    if (pulled == 0) return;
    const int neighbour = pulled > 0 ? _index - 1 : _index + 1;
    if (page_count() == 0) set_child_offset({});
    scroll_to_page(std::abs(pulled) >= size().width * turn_share && page(neighbour) ? neighbour : _index);
}

bool PageView::onWheel(Vec2 notches) {
    if (!is_touchable() || is_held()) return false;
    const float forward = notches.x - notches.y;
    if (_snap_speed == 0 && forward != 0) scroll_to_page(forward > 0 ? _index + 1 : _index - 1);
    return true;
}

}  // namespace engine
