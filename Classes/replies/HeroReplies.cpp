// Keeps the heroes and the formation current, and passes on the answers about recruiting, hiring and
// training.
#include "Classes/data/BroadcastData.h"
#include "Classes/data/GuideData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

// A rank-up is news for a hero above this level, whatever its quality.
constexpr int unremarkable_level = 3;
constexpr int levels_per_tactic = 10;

}  // namespace

// Takes in new experience, levels and, where sent, attributes for several heroes at once. The
// player's level is read before the loop and again after it, so main_chess_levelled tells whether
// this one message raised it.
void GameSession::chess_attr_change_inform(const client_game::ChessXpLevelInform& inform) {
    Player& player = *Player::instance();
    const int level_before = player.level();
    for (const auto& info : inform.info()) {
        const std::shared_ptr<Chess> hero = player.get_chess(info.chessid());
        // A hero the player does not hold is passed over, and the rest of the batch still counts.
        if (!hero) continue;
        hero->xp = info.xp();
        hero->level = static_cast<std::int16_t>(info.lv());
        if (info.has_att()) hero->update(info.att());
    }
    // Assigned afresh by each message, so a later one without a level gain clears the flag.
    player.main_chess_levelled = player.level() > level_before;

    // The model is up to date by now whether or not the hub is open; the redraw, the signal and
    // the guide need the hub.
    if (!MainUI::this_layer) return;
    MainUI::this_layer->refresh_player_attributes();
    chess_attr_change_sig();
    MainUI::this_layer->trigger_guide(guide_trigger::hero_changed, player.level());
}

void GameSession::chess_add_inform(const client_game::ChessAddInform& inform) {
    // Souls are only announced here; their totals come as number changes.
    int chess_id = inform.s().chessid();
    int souls = inform.s().soulnum();
    // A whole hero takes precedence over souls: if the message has one, listeners get its id with
    // 0 souls, otherwise the id and number from the soul part.
    if (inform.has_c()) {
        const client_game::Chess& hero = inform.c();
        Player::instance()->add_chess(hero);
        if (hero.quality() > quality::blue)
            BroadcastData::instance()->insert_broadcast(broadcast_type::hero_joined, hero.id(), 0,
                                                        hero.quality());
        chess_id = hero.id();
        souls = 0;
    }
    // The hero list redraws on this signal.
    if (MainUI::this_layer && MainUI::this_layer->child(hub_tag::hero_list)) chess_rank_up_sig();
    chess_add_inform_sig(chess_id, souls);
}

void GameSession::chess_skill_change_inform(const client_game::ChessSkillChangeInform& inform) {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(inform.chessid());
    if (!hero) return;
    hero->power_skill_id = inform.powerskillid();
    chess_skill_change_sig();
}

void GameSession::chess_rank_up_ack(const client_game::ChessRankUpACK& ack) {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(ack.chessid());
    if (!hero) return;
    Player::instance()->chess_rank_up(ack.chessid(), ack.quality());
    hero->update(ack.att());
    // Level 3 stays quiet and level 4 is announced. The broadcast comes after the rank-up and
    // reads the quality from the hero.
    if (hero->level > unremarkable_level)
        BroadcastData::instance()->insert_broadcast(broadcast_type::hero_ranked_up, hero->id(), 0,
                                                    hero->quality);

    if (MainUI::this_layer) chess_rank_up_sig();
}

void GameSession::query_recruit_chess_cd_ack(const client_game::RecruitChessCd& ack) {
    query_recruit_chess_cd_sig(ack);
}

void GameSession::chess_to_hire(const client_game::RandomChessToHire& ack) {
    hire_chess_sig(ack);
}

void GameSession::get_hire_money(const client_game::GetHireMoney& ack) {
    if (MainUI::this_layer) MainUI::this_layer->get_hire_money_ack(ack.m());
}

void GameSession::set_tactics_ack() {
    if (MainUI::this_layer) MainUI::this_layer->refresh_tactic_ui();
}

void GameSession::active_tactics_ack(const client_game::ActiveTactics& ack) {
    // There may be no tactics object; the hub is redrawn all the same.
    if (const auto tactics = Player::instance()->get_tactics()) tactics->active(ack.id());
    if (MainUI::this_layer) MainUI::this_layer->refresh_tactic_ui();
}

void GameSession::upgrade_tactics_ack(const client_game::UpgradeTacticsACK& ack) {
    if (const auto tactics = Player::instance()->get_tactics()) {
        tactics->set_level(ack.lv());
        // With two tactics opened the bar is 10 * 2, so level 19 changes nothing and level 20 asks
        // for the next one. The check runs once per answer, however far the level has jumped.
        // std::ssize keeps the comparison signed.
        if (tactics->level() >= levels_per_tactic * std::ssize(tactics->opened_tactics))
            Player::instance()->open_next_tactics();
    }
    if (MainUI::this_layer) MainUI::this_layer->refresh_tactic_ui();
}

void GameSession::query_train(const client_game::ChessTrainSlotInfo& ack) {
    query_train_sig(ack);
}

void GameSession::complete_train(const client_game::CompleteTrain& ack) {
    complete_train_sig(ack);
}
