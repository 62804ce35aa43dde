// A hero's power skill, and its upgrade for one manual.
#pragma once

#include "Classes/ui/kit/Screen.h"

class Chess;

class SkillLayer : public Popup {
public:
    explicit SkillLayer(int chess_id) : _chess_id(chess_id) {}

    bool init() override;
    // Shows the skill that the hero has now.
    void refresh();

private:
    void draw_ui(const Chess& hero);
    void upgrade_skill();
    void comfirm_upgrade_ok();
    void comfirm_upgrade_cancel() { _confirmation->set_visible(false); }

    int _chess_id;
    int _skill_id = 0;
    Widget* _missing_item_notice = nullptr;
    Widget* _confirmation = nullptr;
};
