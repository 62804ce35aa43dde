// The fight replies of every mode, with the counters that they use up, and the lists that the mode screens
// show.
#include <algorithm>
#include <utility>

#include "Classes/model/OpenOrders.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/mode/PveLayer.h"
#include "Classes/ui/social/RecordLayers.h"

namespace {

// Compares ids, so it answers for this player whichever side of the fight they were on.
bool player_won(const client_game::FightProcess& record) {
    return record.winnerid() == Player::instance()->id;
}

}  // namespace

// The reply does not carry the value taken from PveLayer::diff, so that must still be the fight's
// own when the reply arrives. Player is updated before the hub gets the reply, and also when there
// is no hub.
void GameSession::pve_ack(const client_game::PveACK& ack) {
    Player& player = *Player::instance();
    if (player_won(ack.process())) player.update_pve_record(ack.pvesceneid(), ack.star(), PveLayer::diff);
    ++player.pve_times[ack.pvesceneid()];
    if (MainUI::this_layer) MainUI::this_layer->fight_ack(ack);
}

void GameSession::pve_rapid_pass_ack(const client_game::PveRapidPassACK& ack) {
    OpenOrders::instance()->grant(GameCommand::pve_rapid_pass);
    pve_rapid_pass_sig(ack);
}

void GameSession::reset_pve_times_ack(const client_game::ResetPveTimes& ack) {
    Player& player = *Player::instance();
    // With no free reset left the reset was paid for in gold, and the count stays at 0.
    player.pve_reset_times = std::max(player.pve_reset_times - 1, 0);
    // Clears the count of the reply's stage alone; other stages keep theirs.
    player.pve_times[ack.id()] = 0;
    reset_pve_times_sig();
}

// Updates the run before the hub shows the fight. The best stage only ever rises: after a best of
// 8, winning stage number 5 leaves it at 8.
void GameSession::rank_pve_ack(const client_game::RankPveACK& ack) {
    Player& player = *Player::instance();
    if (player_won(ack.process())) {
        player.rank_pve_scene_id = ack.sceneid();
        player.best_num_in_round = std::max(player.best_num_in_round, trial_stage_number(ack.sceneid()));
    } else {
        --player.rank_pve_times;
        // With 0 here no stage of the ended run is left standing as the last one won.
        player.rank_pve_scene_id = 0;
    }
    player.star += ack.star();
    player.stars_in_round += ack.star();
    // Has to follow the addition above. With 10 stars in the round, a best of 12 and 3 more won,
    // the round goes to 13 and so does the best.
    player.best_stars_in_round = std::max(player.best_stars_in_round, player.stars_in_round);
    if (MainUI::this_layer) MainUI::this_layer->fight_ack(ack);
}

void GameSession::get_pve_rank_info_ack(const client_game::GetPveRank& ack) {
    get_pve_rank_info_sig(ack);
}

// Reading and clearing record_id in one step ties the record to this reply alone; otherwise the
// next robbery, begun elsewhere, would disable the same record again. The record is disabled
// whether the fight was won or lost.
void GameSession::rob_ack(const client_game::RobPvpACK& ack) {
    if (const std::string record = std::exchange(RobRecordLayer::record_id, {}); !record.empty())
        Player::instance()->disable_rob_record_rob_back(record);
    if (MainUI::this_layer) MainUI::this_layer->fight_ack(ack);
}

void GameSession::query_player_for_rob_ack(const client_game::PlayerForRob& ack) {
    query_player_for_rob_sig(ack);
}

// Changes no counter in Player; the hub gets the reply as it is.
void GameSession::rank_ack(const client_game::RankPvpACK& ack) {
    if (MainUI::this_layer) MainUI::this_layer->fight_ack(ack);
}

void GameSession::rank_info_ack(client_game::GetRankInfo& ack) {
    rank_info_sig(ack);
}

void GameSession::rank_role_info_ack(const client_game::PlayerDetailInfoACK& ack) {
    if (MainUI::this_layer) MainUI::this_layer->rank_detail_info_ack(ack);
}

// The try is used up whatever the outcome, and is counted before the scene changes.
void GameSession::world_boss_fight_ack(const client_game::WorldBossFightACK& ack) {
    --Player::instance()->world_boss_times;
    Director::instance().replace_scene(ToFightUILoading::scene(ack));
}

void GameSession::get_world_boss_dps_rank_ack(const client_game::WorldBossDpsRank& ack) {
    get_world_boss_dps_rank_sig(ack);
}
