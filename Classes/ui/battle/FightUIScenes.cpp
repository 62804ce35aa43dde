// The ways into the battle screen, one for each kind of reply, and the ways out.
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/Dialog.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

using Occasion = FightUI::Occasion;

// scene() gives this tag to the screen and running() looks for it, so both must use the same one.
constexpr int screen_tag = 1000;
constexpr int first_background = 1;
constexpr int last_background = 10;
constexpr int opening_background = 8;
// The largest number for which WinInfo has a star animation.
constexpr int stars_over_a_player = 3;

bool player_won(const FightRecord& record) {
    return record.winnerid() == Player::instance()->id;
}

// The background is drawn by lot once and kept in the occasion, so a replay shows the same one and
// onExit drops the one that was loaded.
Occasion anywhere(const FightRecord& record, FightSpoils spoils) {
    return {.background = Probability::chose_between(first_background, last_background),
            .won = player_won(record),
            .spoils = spoils};
}

// A bare record is told apart by overload alone. won stays false, but check_out leaves before it
// reads that.
Occasion occasion_of(const FightRecord&) {
    return {.background = opening_background, .opening = true};
}

// Not a mere translation: a first victory also moves the player's progress on. Where the stage has
// no row, the first background stays, and experience and money stay 0.
Occasion occasion_of(const client_game::PveACK& ack) {
    Player& player = *Player::instance();
    const int stage_id = ack.pvesceneid();
    Occasion occasion{
        .background = first_background, .won = player_won(ack.process()), .spoils = {.star = ack.star()}};
    if (const MetaPveScene* const stage = MetaData::instance()->get_pve_scene(stage_id)) {
        occasion.background = stage->bgPic;
        occasion.spoils.xp = stage->xp;
        occasion.spoils.money = stage->money;
    }
    // True until the stage has been won. With a maximum of 12, winning stage 13 brings both
    // dialogues and raises the maximum to 13. Losing it brings the first dialogue alone and leaves
    // 12, so the next try shows it again.
    if (stage_id > player.max_pve_scene_id) {
        occasion.dialog_before = Dialog::create(stage_id, true);
        if (occasion.won) {
            occasion.dialog_after = Dialog::create(stage_id, false);
            player.max_pve_scene_id = stage_id;
        }
    }
    // Stays 0 after a defeat, and goes to the hub scene in either case.
    if (occasion.won) occasion.won_stage = stage_id;
    if (!ack.loot().empty()) occasion.first_loot = ack.loot(0);
    return occasion;
}

Occasion occasion_of(const client_game::RobPvpACK& ack) {
    return anywhere(ack.process(), {.money = ack.money(), .star = stars_over_a_player});
}

Occasion occasion_of(const client_game::RankPvpACK& ack) {
    // The reply counts ranks from 0.
    return anywhere(ack.process(), {.star = stars_over_a_player, .rank = ack.rank() + 1});
}

Occasion occasion_of(const client_game::RankPveACK& ack) {
    const MetaRankScene* const floor = MetaData::instance()->get_rank_scene(ack.sceneid());
    if (!floor) engine::log::warning("a battle names the unknown trial stage ", ack.sceneid());
    // For an unknown stage the difficulty 1 makes WinInfo's division leave the stars as they came.
    return anywhere(ack.process(), {.star = ack.star(), .difficulty = floor ? floor->difficult : 1});
}

Occasion occasion_of(const client_game::WorldBossFightACK& ack) {
    const auto& players = ack.process().playerinfo();
    // Takes the first player listed, whichever side that is, and 0 if there is none.
    return anywhere(ack.process(), {.dps = players.empty() ? 0 : players[0].dps()});
}

std::shared_ptr<Scene> hub_scene_after(const Occasion& occasion) {
    const client_game::LootInfo& loot = occasion.first_loot;
    switch (FightUI::return_to) {
        case ReturnTo::stage:
            // Without loot the default entry has item id 0, so the hub opens without a reward to
            // show.
            return loot.itemid() < 1 ? MainUI::scene_pve(occasion.won_stage)
                                     : MainUI::scene_pve(loot.itemid(), loot.num(), occasion.won_stage);
        case ReturnTo::plunder: return MainUI::scene_rob();
        case ReturnTo::arena: return MainUI::scene_rank();
        case ReturnTo::plunder_record: return MainUI::scene_rob_record();
        case ReturnTo::trial: return MainUI::scene_rank_pve();
        case ReturnTo::arena_record: return MainUI::scene_rank_record();
        case ReturnTo::world_boss: return MainUI::scene_world_boss();
    }
    // Reached only with a value outside the enumeration, since each of its cases returns.
    return nullptr;
}

}  // namespace

// Must run before the battle screen is built: its init writes opp_name, and return_to later picks
// the reward panel, the energy rule and the way back.
void FightUI::expect(FightHandOver hand_over) {
    return_to = hand_over.return_to;
    opp_name = std::move(hand_over.opp_name);
    opp_lv = hand_over.opp_lv;
}

// The left owner is set before the screen is built, so that it is known when units are placed.
// FightUI takes the record by value and does not depend on the reply afterwards.
std::shared_ptr<Scene> FightUI::scene(const FightReply& reply) {
    const FightRecord& record = record_of(reply);
    for (const FightRecord::PlayerInfo& info : record.playerinfo()) {
        if (info.left()) left_owner_id = info.id();
    }
    return scene_with<FightUI>({.tag = screen_tag}, record,
                               std::visit([](const auto& ack) { return occasion_of(ack); }, reply));
}

// Null whenever another kind of scene is running, so callers have to test the result.
FightUI* FightUI::running() {
    const Scene* const scene = Director::instance().running_scene();
    return scene ? scene->child<FightUI>(screen_tag) : nullptr;
}

void FightUI::exit() {
    Director::instance().replace_scene(hub_scene_after(_occasion));
}
