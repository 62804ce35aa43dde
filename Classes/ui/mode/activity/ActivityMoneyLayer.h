// The Coin Mine: digs for money, free while the day's allowance lasts and then for more and more gold.
#pragma once

#include "Classes/ui/mode/activity/ActivityPage.h"

class ActivityMoneyLayer : public ActivityPage {
public:
    bool init() override;

private:
    void draw_ui();
    void get_btn_click();
    void refresh(const client_game::Num& dug);

    void _resume();

    Button* _dig = nullptr;
};
