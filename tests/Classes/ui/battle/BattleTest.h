// The fixture for watching a record, with no hub and no server. The player is "left".
#pragma once

#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "tests/support/GameTest.h"

class BattleTest : public GameTest {
protected:
    BattleTest() {
        Player::instance()->id = "left";
        Player::instance()->name = "Wanderer";
        FightUI::expect({ReturnTo::arena, "Old Rival"});
    }

    // As the reply to an arena fight, through the loading scene.
    void watch(const FightRecord& record) {
        client_game::RankPvpACK ack;
        *ack.mutable_process() = record;
        show(ToFightUILoading::scene(ack));
        until("FightUI");
    }

    static FightUI& battle() { return *FightUI::running(); }
    static bool has_result() { return dynamic_cast<FightResultLayer*>(battle().children().back().get()); }

    // Of the units that stand.
    static std::map<int, int> hp_by_id() {
        std::map<int, int> hp;
        for (const auto& [id, unit] : battle().ground().units()) hp[id] = static_cast<int>(unit->hp());
        return hp;
    }
};
