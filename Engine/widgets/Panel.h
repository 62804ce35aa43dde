// A box that groups widgets, with an optional colour and picture behind them. Also the colour layer.
#pragma once

#include "Engine/widgets/Image.h"

namespace engine {

class Panel : public Image {
public:
    explicit Panel(Size size = {}, Color fill = colors::clear) : _fill(fill) {
        set_anchor({0, 0}).set_size(size);
    }

    Panel& set_fill(Color fill) {
        _fill = fill;
        return *this;
    }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<Panel>(*this); }
    void draw(DrawList& list, const DrawState& state) override {
        list.add_fill({{}, size()}, state, _fill);
        Image::draw(list, state);
    }

private:
    Color _fill;
};

}  // namespace engine
