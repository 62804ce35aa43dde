// The trial: a daily climb, floor by floor at a difficulty of the player's choice, until the first loss. Wins
// earn stars, which buy buffs for the rest of the run, and some floors give gifts.
#pragma once

#include <array>

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

class EmpowermentLayer : public Screen {
public:
    struct Buff {
        int type = 0;   // an attribute
        int value = 0;  // in tenths of a percent
    };

    // What the last battle brought. Both wait here, through the battle and the new hub, for the player's
    // answer.
    static inline std::vector<Buff> buffs;
    static inline int pass_rank_pve_id = 0;  // the floor just passed; 0 for none

    bool init() override;

private:
    static constexpr int slot_count = 3;

    void _bind_buff_panel();
    // The hidden template for a buff of that attribute, if there is one.
    const Button* get_btn_by_type(int type) const;

    void draw_ui();
    void _draw_info();
    void _draw_buffs();
    void _draw_gifts();

    void level_btn_click(Widget& button);
    void buff_btn_click(Widget& button);
    void close_buff_btn_click();
    void close_gift_btn_click();
    void rank_btn_click();

    Widget* _buff_panel = nullptr;
    Widget* _gift_panel = nullptr;
    std::array<Vec2, slot_count> _slots;
    FightRequest _fight{*this};
    // The request has no answer, so a choice stays pending until it is refused or its link is replaced.
    PendingRequest _choice{*this};
};
