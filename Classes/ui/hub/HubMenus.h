// The hub's row and column of buttons, which fold away into the button at their common corner.
#pragma once

#include "Classes/ui/kit/Ui.h"

class HubMenus {
public:
    // For a member of the hub. The places that the layout gives the buttons become the menus' slots.
    void bind(const Widget& root);

    // Closes the gaps that hidden buttons leave. Menus that are folded or in motion stay as they are.
    void buttons_auto_layout();

private:
    struct Entry {
        Button* button;
        Vec2 slot;
        Vec2 reach;  // from the hide button
    };
    using Menu = std::vector<Entry>;

    static Menu _menu_of(const Node& parent, std::initializer_list<std::string_view> names);
    void _lay_out(Menu& menu, Vec2 axis) const;
    void _for_each_entry(const std::function<void(const Entry&)>& visit) const;

    void menu_hide_button_click();
    void set_button_hidden();

    Button* _hide_button = nullptr;
    Menu _row;
    Menu _column;
    bool _folded = false;
};
