// A row of pages that snaps one of them to a front position. Unlike a PageView it shows the neighbours too,
// and tells when a drag begins and ends.
#pragma once

#include "Classes/ui/kit/Ui.h"

enum class TPageViewEventType { drag_began, drag_ended, page_turned };

class TPageView : public engine::DragView {
public:
    explicit TPageView(Size size);

    // The first page sets the spacing, and the others are sized to match. A page that is there is ignored.
    void addPage(const std::shared_ptr<Widget>& page);
    const std::vector<std::shared_ptr<Widget>>& getPages() const { return _pages; }
    // None for an index out of range.
    Widget* getPage(int index) const;
    int getCurPageIndex() const { return _index; }

    // Both ignore an index out of range. Only the animated one raises an event, on arrival.
    void scrollToPage(int index);
    void scrollToPageWithOutAnimation(int index);

    // How far a drag must go to turn the page; 0 for an eighth of the view's width.
    void setTurnPageScrollDistance(int distance) { _turn_distance = distance; }
    // The x of the current page's left edge.
    void setFrontDistance(float x) { _front = x; }

    // The rectangle is in design points, wherever the view stands.
    void setClipRect(const Rect& rect) { _clip_rect = rect; }
    void setNeedClip(bool clip);
    bool isNeedClip() const { return _need_clip; }
    std::optional<Rect> clip_box() const override;

    void addEventListenerPageView(std::function<void(TPageViewEventType)> listener) {
        _listener = std::move(listener);
    }

protected:
    void onPress(const Touch&) override { _raise(TPageViewEventType::drag_began); }
    void onDrag(Vec2 step) override { scrollPages(step.x); }
    void onRelease(const Touch& touch, bool tapped) override;
    bool onWheel(Vec2 notches) override;
    void advance(float seconds) override;

private:
    float getPositionXByIndex(int index) const {
        return static_cast<float>(index - _index) * _spacing + _front;
    }
    void movePages(float dx);
    // Moves the pages no further than a quarter of the view past either end.
    void scrollPages(float dx);
    void _raise(TPageViewEventType event) const;

    std::vector<std::shared_ptr<Widget>> _pages;
    int _index = 0;
    int _turn_distance = 0;
    float _front = 0;
    float _spacing = 0;
    std::optional<float> _snap_distance;  // still to go, while a snap runs
    float _snap_speed = 0;
    bool _need_clip = false;
    Rect _clip_rect;
    std::function<void(TPageViewEventType)> _listener;
};
