// A scroll view whose children are its items, laid one after another from the top or from the left and
// centred across.
#pragma once

#include "Engine/widgets/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void set_spacing(float spacing);

    int item_count() const { return static_cast<int>(children().size()); }
    // None for an index out of range.
    Widget* item(int index) const;

    // Called with the index of an item that was tapped, before the handler of whatever in it was hit.
    void on_select(std::function<void(int index)> selected) { _selected = std::move(selected); }

protected:
    std::shared_ptr<Widget> clone_self() const override;
    void onChildrenChanged() override { _arrange(); }
    void onSizeChanged() override { _arrange(); }
    void onRelease(const Touch& touch, bool tapped) override;

private:
    void _arrange();

    float _spacing = 0;
    std::function<void(int)> _selected;
};

}  // namespace engine
