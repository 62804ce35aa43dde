// A text on the stage, in the node's colour. It takes its text's size at once; given a size of its own, it
// wraps and aligns within that box.
#pragma once

#include "Engine/text/TextBlock.h"
#include "Engine/widgets/Widget.h"

namespace engine {

class Text : public Widget {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& text() const { return _block.text(); }
    Text& set_text(std::string text);
    const TextStyle& style() const { return _block.style(); }
    Text& set_style(TextStyle style);

    // Lines break at this width, which becomes the node's; 0 for none.
    Text& set_wrap(float width);
    // A longer line shrinks the text to this width, and is not wrapped at the node's box; 0 for none.
    Text& set_fit(float width);
    Text& set_align(Align align);
    Text& set_valign(VAlign valign);

    // What the lines themselves take up, whatever the node's box.
    Size text_size() const { return {_block.longest_line(), _block.size().height}; }

    std::string shown_text() const override { return text(); }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<Text>(*this); }
    void onSizeChanged() override { _refresh(); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Text& _refresh();

    TextBlock _block;
    float _wrap = 0;
    VAlign _valign = VAlign::top;
};

}  // namespace engine
