// The player panel: the leader, the purse, energy and vigor, and the doors to the VIP page, the settings, the
// two potions and the formation. What it opens is its own child, and closes with it.
#pragma once

#include "Classes/ui/kit/Screen.h"

class TeamLayer : public Popup {
public:
    bool init() override;

private:
    void draw_ui();
    // Energy and vigor alone follow changes while the panel is open.
    void refresh();
    void check_vip_btn_click();
    void energy_add_btn_click();
    void vigor_add_btn_click();
};
