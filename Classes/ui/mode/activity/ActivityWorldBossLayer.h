// The world boss: a few fights in each day's window, and the ranking by damage, polled while it is open.
#pragma once

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/mode/activity/ActivityPage.h"

class ActivityWorldBossLayer : public ActivityPage {
public:
    bool init() override;

protected:
    void onEnter() override;
    // Counts down to the window's end.
    void update(float seconds) override;

private:
    void draw_ui();
    void refresh_timer();
    void refresh(const client_game::WorldBossDpsRank& ranking);
    void fight_btn_click();

    Widget* _ranking = nullptr;
    Text* _time_left = nullptr;
    bool _open = false;
    FightRequest _fight{*this};
};
