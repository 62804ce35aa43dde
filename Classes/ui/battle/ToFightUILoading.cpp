/*
 * Loads a fight's assets over several frames and then replaces itself with the battle screen. Each
 * update runs one stage. Without a reply no update is scheduled, so the stages, which read the
 * reply, do not run.
 */
#include "Classes/ui/battle/ToFightUILoading.h"

#include "Classes/net/NetEngine.h"
#include "Classes/ui/battle/FightAssets.h"
#include "Classes/ui/battle/FightUI.h"

bool ToFightUILoading::init() {
    if (!LoadingScreen::init()) return false;
    root().get("LabelBMFont_801").set_visible(_reply.has_value());
    schedule_update(_reply.has_value());
    return true;
}

void ToFightUILoading::update(float) {
    NetEngine::instance()->update();
    switch (_stage) {
        case Stage::fixed_assets: fight_assets::load_fixed(); return _step_to(Stage::units);
        case Stage::units: fight_assets::load_units(record_of(*_reply)); return _step_to(Stage::rounds);
        case Stage::rounds:
            fight_assets::load_rounds(record_of(*_reply));
            // The battle screen is built in a frame of its own, which is then all that its opening takes.
            _stage = Stage::battle;
            return;
        case Stage::battle:
            // Updates stop first, so no further frame can build a second battle screen.
            schedule_update(false);
            return Director::instance().replace_scene(FightUI::scene(*_reply));
    }
}

void ToFightUILoading::_step_to(Stage next) {
    // Two stages step, which adds 2 x 50 = 100 points before the rounds are loaded.
    constexpr int percent_a_stage = 50;
    show_percent(percent() + percent_a_stage);
    _stage = next;
}
