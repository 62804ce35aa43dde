// The stage map: a floating island for each chapter, and below them the stages of the one in front.
#pragma once

#include <array>

#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"
#include "Classes/ui/kit/TPageView.h"
#include "Shared/GameIds.h"

struct MetaPveScene;

class PveLayer : public Screen {
public:
    // The difficulty that is shown and fought. It outlasts the screen, which every battle destroys.
    static inline int diff = difficulty::easy;

    bool init() override;

    // The chapter whose stages are listed.
    int chapter() const { return _chapter; }
    // Redraws the player's panel.
    void refresh();

private:
    void _drift_clouds();
    void _build_pages();
    int _chapter_to_show();
    void tactics_not_full_notice();

    void update_list_view(int chapter);
    void draw_list();
    void _add_stage(const MetaPveScene& stage, bool first);
    void refresh_list();
    void refresh_page();
    void island_animation(Widget& page);
    void _light_difficulty();

    void diff_btn_click(Widget& button);
    void big_stage_click(Widget& picture);
    void small_stage_btn_click(Widget& button);
    void tpageViewEvent(TPageViewEventType event);

    TPageView* _pages = nullptr;
    ListView* _stages = nullptr;
    std::array<Button*, difficulty::count> _difficulty_buttons{};
    RowTemplate _first_stage;
    std::array<RowTemplate, 3> _stage_of_type;
    RowTemplate _locked_stage;
    int _chapter = -1;
};
