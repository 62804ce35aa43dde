// The quest screen: daily quests and achievements on two tabs, each with its reward to claim.
#pragma once

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"
#include "Classes/ui/kit/Tabs.h"

struct MetaQuest;

class AchieveLayer : public Screen {
public:
    // Opens on the tab of that quest_type.
    explicit AchieveLayer(int type) : _first_tab(type) {}
    bool init() override;

    // For every quest push: plays the effect of a pending claim, or else redraws.
    void refresh();

private:
    struct Quest {
        bool is_completed() const;

        const MetaQuest* meta = nullptr;
        int cv = 0;
        bool claimed = false;  // since the last redraw
    };

    static std::vector<Quest> _player_quests();
    static bool compare_quest(const Quest& a, const Quest& b);

    void draw_ui();
    void init_resource(const std::vector<Quest>& quests);
    void show_coner_text(const std::vector<Quest>& quests);
    void _fill(TableCell& cell);
    void _fill_reward(Image& slot, const MetaQuest& quest);
    void get_btn_click(Widget& button, Quest& quest);
    // None while it is out of view, or on the other tab.
    Widget* _claimed_row();

    int _first_tab;
    Tabs _tabs;  // by quest_type
    TableView* _table = nullptr;
    RowTemplate _row;
    std::vector<Quest> _quests;
    PendingRequest _claim{*this};
    int _claimed_id = 0;
};
