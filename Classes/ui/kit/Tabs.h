// A row of tab buttons, of which the current one is highlighted and takes no touches.
#pragma once

#include "Classes/ui/kit/Screen.h"

class Tabs {
public:
    // Finds the buttons below `parent`. A tap selects one, then reports its index among `names`.
    void bind(const Node& parent, std::initializer_list<std::string_view> names,
              const std::function<void(int)>& chosen, Feedback feedback = Feedback::sound);

    // Reports nothing.
    void select(int index);
    int current() const { return _current; }
    Widget& button(int index) const { return *_buttons.at(index); }

private:
    std::vector<Widget*> _buttons;
    int _current = 0;
};
