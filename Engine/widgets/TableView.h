// A long list of equal cells, of which only those in view exist.
#pragma once

#include "Engine/widgets/ScrollView.h"

namespace engine {

// A new cell has no children. A reused one is as it was left.
class TableCell : public Panel {
public:
    using Panel::Panel;
    int index() const { return _index; }

private:
    friend class TableView;
    int _index = -1;
};

class TableView : public ScrollView {
public:
    struct Source {
        Size cell_size;
        std::function<int()> count;
        std::function<void(TableCell&)> fill;
        // Optional. Began, then ended for a tap or cancelled for anything else; the point is a design point.
        // A touch that a widget in the cell takes is not reported.
        std::function<void(TableCell&, TouchPhase, Vec2 point)> touched;
    };

    TableView(Size size, Direction direction, Source source);

    // Asks for the count, fills the cells anew, and goes to the start.
    void reload();

    // None while that cell is out of view.
    TableCell* cell(int index) const;

protected:
    std::shared_ptr<Widget> clone_self() const override;
    // Cells are made on demand.
    void clone_children_into(Widget&) const override {}

    void onScrolled() override;
    void onSizeChanged() override { onScrolled(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onRelease(const Touch& touch, bool tapped) override;

private:
    using Cells = std::vector<std::shared_ptr<TableCell>>;

    bool _is_sideways() const { return direction() == Direction::horizontal; }
    void _recycle_outside(int first, int end);
    void _show_cell(int index);
    void _release_pressed(TouchPhase phase, Vec2 point);

    Source _source;
    int _count = 0;
    Cells _shown;
    Cells _spare;
    std::shared_ptr<TableCell> _pressed;
};

}  // namespace engine
