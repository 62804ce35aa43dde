// Texts of different colours, one after another on a line that starts at the node's position.
#pragma once

#include "Classes/ui/kit/Ui.h"

class NodeWithColorLable : public Node {
public:
    Text& addLable(std::shared_ptr<Text> label) {
        label->set_anchor({0, 0.5f}).set_position({_next_x, 0});
        _next_x += label->size().width;
        return add_child(std::move(label));
    }

    void clear() {
        remove_children();
        _next_x = 0;
    }

private:
    float _next_x = 0;
};
