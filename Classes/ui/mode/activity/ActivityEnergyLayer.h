// The Peach Banquet: one meal at noon and one at night, each within its hours.
#pragma once

#include "Classes/ui/mode/activity/ActivityPage.h"

class ActivityEnergyLayer : public ActivityPage {
public:
    bool init() override;

private:
    void draw_ui();
    void get_btn_click();
};
