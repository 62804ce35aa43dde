// The activity hub: a row of buttons, one for each of the player's activities, and the chosen one's page.
#pragma once

#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

class ActivityLayer : public Popup {
public:
    // What shows first. A tab whose activity the player lacks falls back to the first one.
    enum class Tab {
        first,
        trial,  // with the trial itself open over its page
        world_boss,
        money,
    };

    // The page lies under the hub's own layout, and a screen that a page leads to lies over both.
    static constexpr Placement page_placement{.z = 0, .tag = 11};
    static constexpr Placement over_all{.z = 3};

    explicit ActivityLayer(Tab tab = Tab::first) : _tab(tab) {}
    bool init() override;

private:
    struct Entry {
        Button* button;
        int meta_id;
        std::string activity;
    };

    void draw_ui();
    void refresh();
    void item_btn_click(const Entry& entry);

    void _open_tab(Tab tab);
    void _select(Button& button);

    Tab _tab;
    ListView* _list = nullptr;
    RowTemplate _cell;
    std::vector<Entry> _entries;
    Button* _selected = nullptr;
};
