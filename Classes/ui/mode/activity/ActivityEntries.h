// The two pages that only lead on to a screen of their own, which opens over the whole activity hub.
#pragma once

#include "Classes/ui/mode/activity/ActivityPage.h"

// The way into the trial, with the best results and today's attempts.
class ActivityEmpowerLayer : public ActivityPage {
public:
    bool init() override;
    void empower_btn_click();

private:
    void draw_ui();
};

// The way into the market.
class ActivityXianLingShopLayer : public ActivityPage {
public:
    bool init() override;

private:
    void shop_btn_click();
};
