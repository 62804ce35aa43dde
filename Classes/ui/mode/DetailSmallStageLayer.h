// One stage at the map's difficulty: its rewards, today's fights and their reset, the mercenaries for hire,
// and the way into the fight or the sweep.
#pragma once

#include <array>
#include <optional>

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/kit/Screen.h"

struct MetaPveScene;

class DetailSmallStageLayer : public Popup {
public:
    DetailSmallStageLayer(int chapter, int stage) : _chapter(chapter), _stage_id(stage) {}
    bool init() override;

    // Everything but the mercenaries.
    void draw_ui();

private:
    void onExit() override;
    void _draw_chief();
    void _draw_reset();
    void _draw_reward();
    void _reset_done();
    bool _is_used_up() const;
    int _reset_price() const;

    void _show_mercenaries(const client_game::RandomChessToHire& offer);
    void _select_mercenary(std::optional<int> place);
    void _show_money_notice();
    void _mark_chapter_end();

    void hire_chess_click(Widget& button);
    void fight_btn_click(Widget& button);
    void reset_click();
    void sweep_fight_btn_click();

    int _chapter;
    int _stage_id;
    const MetaPveScene* _stage = nullptr;
    Button* _reset_button = nullptr;
    std::array<Button*, 4> _chess_btn{};
    std::vector<client_game::HireChessInfo> _mercenaries;  // by place
    std::optional<int> _selected;
    FightRequest _fight{*this};
    PendingRequest _reset{*this};
};
