/*
 * Ties each button to its position in the row, and passes a tap through select() before the caller
 * hears of it. The handlers hold `this`, so the object must stay in place while its buttons can be
 * tapped.
 */
#include "Classes/ui/kit/Tabs.h"

void Tabs::bind(const Node& parent, std::initializer_list<std::string_view> names,
                const std::function<void(int)>& chosen, Feedback feedback) {
    for (const std::string_view name : names) {
        // The index is read before the button is added, so the first gets 0.
        const auto choose = [this, chosen, index = static_cast<int>(_buttons.size())] {
            select(index);
            chosen(index);
        };
        on_tap(*_buttons.emplace_back(&parent.get<Widget>(name)), choose, feedback);
    }
    select(_current);
}

void Tabs::select(int index) {
    _current = index;
    for (int other = 0; Widget * button : _buttons) {
        const bool is_current = other++ == index;
        button->set_highlighted(is_current).set_touchable(!is_current);
    }
}
