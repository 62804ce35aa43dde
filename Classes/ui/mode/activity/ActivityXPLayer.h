// Meditation: experience to claim after each cool-down, doubled by an item or by its price in gold.
#pragma once

#include "Classes/ui/mode/activity/ActivityPage.h"

class ActivityXPLayer : public ActivityPage {
public:
    explicit ActivityXPLayer(std::string activity) : _activity_id(std::move(activity)) {}
    bool init() override;

private:
    enum Claim : int { single, doubled };

    void draw_ui();
    void time_tick();
    void single_btn_click();
    void double_btn_click();
    void query_price_ack(int price);
    void buy_btn_click();
    void notice_close_btn_click();

    std::shared_ptr<XpActivity> _activity() const;
    void _show_cool_down();
    void _allow_claims(bool allowed);
    void _announce_gain() const;
    void _claim(Claim claim);

    std::string _activity_id;
    Widget* _notice = nullptr;
    Button* _buy = nullptr;
    int _double_item = 0;
    int _xp = 0;
    int _seconds_left = 0;
    int _price = 0;
};
