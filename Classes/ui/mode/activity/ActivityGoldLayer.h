// The Wishing Well: up to five offerings of gold, each answered by a sum that rolls up on a counter.
#pragma once

#include "Classes/ui/mode/activity/ActivityPage.h"

class ActivityGoldLayer : public ActivityPage {
public:
    bool init() override;

protected:
    // Rolls the counter.
    void update(float seconds) override;

private:
    // As things stood when it was sent: the server's pushes change them before its answer comes.
    struct Purchase {
        int number = 0;
        int price = 0;
        int gold_before = 0;
    };

    struct Roll {
        int target = 0;
        int step = 0;
        int shown = 0;
    };

    void draw_ui();
    void update_time();
    void get_btn_click();
    void refresh();

    void _show_time_left(int seconds);
    void _show_counter(int amount);

    Button* _button = nullptr;
    bool _open = false;
    Purchase _purchase;
    std::optional<Roll> _roll;
};
