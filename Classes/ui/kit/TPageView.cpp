/*
 * Lays pages side by side and moves them all together, by drag, wheel or a timed snap. A drag
 * shifts the pages directly; its release picks a page and starts a snap, which advance() carries
 * out in steps until the page stands at the front position. The index changes when the snap
 * starts, not when it arrives.
 */
#include "Classes/ui/kit/TPageView.h"

namespace {

constexpr float snap_seconds = 0.2f;
constexpr float default_turn_share = 0.125f;
constexpr float overdrag_share = 0.25f;

}  // namespace

TPageView::TPageView(Size size) : DragView(size, Direction::horizontal) {}

void TPageView::addPage(const std::shared_ptr<Widget>& page) {
    if (!page || std::ranges::find(_pages, page) != _pages.end()) return;
    if (_pages.empty()) _spacing = page->size().width;
    if (const Size wanted{_spacing, size().height}; page->size() != wanted) {
        engine::log::debug("page size does not match pageview size, it will be force sized!");
        page->set_size(wanted);
    }
    // Placed relative to the current page: with spacing 300, front 50 and index 0, the third page
    // goes to 650. Changing the front distance later does not shift pages already added, so set it
    // first.
    page->set_position({getPositionXByIndex(static_cast<int>(_pages.size())), 0});
    add_child(_pages.emplace_back(page));
}

Widget* TPageView::getPage(int index) const {
    return index >= 0 && index < std::ssize(_pages) ? _pages[index].get() : nullptr;
}

void TPageView::scrollToPage(int index) {
    const Widget* const target = getPage(index);
    if (!target) return;
    _index = index;
    _snap_distance = _front - target->position().x;
    // The speed grows with the distance, so a snap takes the same time over one page or five.
    _snap_speed = std::abs(*_snap_distance) / snap_seconds;
    set_advancing(true);
}

void TPageView::scrollToPageWithOutAnimation(int index) {
    const Widget* const target = getPage(index);
    if (!target) return;
    // Brings the target to where the current page stands now, so the old index must still be in
    // place here.
    movePages(_pages[_index]->position().x - target->position().x);
    _index = index;
}

void TPageView::setNeedClip(bool clip) {
    _need_clip = clip;
    // Without a rectangle of its own, the view clips to its size at the design origin, not at its
    // position.
    if (clip && _clip_rect == Rect{}) _clip_rect = {{0, 0}, size()};
}

std::optional<Rect> TPageView::clip_box() const {
    if (!_need_clip) return std::nullopt;
    // Takes the rectangle from design points into the view's own space. A transform that has no
    // inverse leaves it as it is.
    return world_transform().inverse().value_or(engine::Affine{}).apply(_clip_rect);
}

void TPageView::movePages(float dx) {
    for (const auto& page : _pages) page->set_x(page->position().x + dx);
}

void TPageView::scrollPages(float dx) {
    if (_pages.empty()) return;
    const float overdrag = size().width * overdrag_share;
    const float furthest_left = _front - overdrag - _pages.back()->position().x;
    const float furthest_right = _front + overdrag - _pages.front()->position().x;
    // In a view 400 wide with front 0, the last page may go no further left than -100 and the
    // first no further right than 100.
    movePages(dx < 0 ? std::max(dx, furthest_left) : std::min(dx, furthest_right));
}

void TPageView::onRelease(const Touch& /*touch*/, bool /*tapped*/) {
    if (_pages.empty()) return;
    const float pulled = _pages[_index]->position().x - _front;
    const float needed =
        _turn_distance != 0 ? static_cast<float>(_turn_distance) : size().width * default_turn_share;
    // With a width of 400 and no turn distance set, 50 is needed: pulled -60 goes to the next
    // page, pulled 30 snaps back to the same one.
    const int wanted = pulled <= -needed ? _index + 1 : pulled >= needed ? _index - 1 : _index;
    if (getPage(wanted)) {
        scrollToPage(wanted);
    } else {
        // Past either end there is no page to snap to, so the pages jump back at once and no
        // page_turned follows.
        scrollPages(-pulled);
    }
    _raise(TPageViewEventType::drag_ended);
}

bool TPageView::onWheel(Vec2 notches) {
    const float forward = notches.x - notches.y;
    // One page per call, however many notches, and none while a finger or a snap is moving the
    // pages.
    if (!is_held() && !_snap_distance && forward != 0) scrollToPage(forward > 0 ? _index + 1 : _index - 1);
    return true;
}

void TPageView::advance(float seconds) {
    const float reach = _snap_speed * seconds;
    const float step = std::clamp(*_snap_distance, -reach, reach);
    scrollPages(step);
    *_snap_distance -= step;
    // The last step equals what is left, so the difference is exactly zero and the comparison is
    // reliable.
    if (*_snap_distance != 0) return;
    _snap_distance.reset();
    set_advancing(false);
    _raise(TPageViewEventType::page_turned);
}

void TPageView::_raise(TPageViewEventType event) const {
    // Called through a copy, so the listener may replace itself while it runs.
    if (const auto listener = _listener) listener(event);
}
