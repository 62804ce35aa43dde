/*
 * Checks how the client takes refusals, new totals, the daily reset and quick purchases that
 * concern the player's own role. Messages go through the fixture's network to the reply handlers,
 * which write to the shared player, show tips and fire signals. The last test takes away parts of
 * the player that the handlers work on, to show that they cope without them.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

using RoleReplies = RepliesTest;
using client_game::NumericalChangeInform;

TEST_F(RoleReplies, EveryRefusalIsSignalledAndOneWithAReasonShowsItsTip) {
    const int& refusals = count(GameSession::refusal_sig);
    push<common::Fail>(GameCommand::fail, "opCode: 50");
    network.push(GameCommand::fail, "\x08\x32\x10\x09");  // reason 9, which the schema does not declare
    // A refusal with no reason and one with an undeclared reason show nothing, but both are part
    // of the three signals counted at the end.
    EXPECT_THAT(tips(), IsEmpty());

    push<common::Fail>(GameCommand::fail, "opCode: 50 reason: gold_not_enough");
    EXPECT_THAT(tips(), ElementsAre("No gold"));
    EXPECT_EQ(refusals, 3);
}

TEST_F(RoleReplies, RefusalsOfTheSignInServersShowTheirTips) {
    // Both connections have to be open first, since the two refusals below arrive on them and not
    // on the game server's.
    ASSERT_TRUE(NetEngine::instance()->connect_account_py_server() &&
                NetEngine::instance()->connect_account_server());
    network.push(GateCommand::fail, whole_message<common::Fail>("reason: account_in_disable"));
    network.push(AccountCommand::fail, whole_message<common::Fail>("reason: game_server_not_online"));
    EXPECT_THAT(tips(), ElementsAre("Banned", "Offline"));
}

TEST_F(RoleReplies, ANumberChangeIsTheNewTotal) {
    const int& changes = count(GameSession::numerical_change_inform_sig);
    // Money is pushed as 99 and then as 1, so a handler that added up would end at 100 instead of
    // 1. The main chess soul names no subId and is filed under 1900, the main chess.
    for (const char* change : {"type: MONEY value: 99", "type: MONEY value: 1", "type: GOLD value: 2",
                               "type: ENERGY value: 3", "type: VIGOR value: 4", "type: MEDAL value: 5",
                               "type: HONOR value: 6", "type: MAIN_CHESS_SOUL value: 7",
                               "type: COMMON_CHESS_SOUL value: 8 subId: 1002", "type: XP value: 9"})
        push<NumericalChangeInform>(GameCommand::numerical_change, change);

    EXPECT_THAT(
        (std::array{player.money, player.gold, player.energy, player.vigor, player.medal, player.honor}),
        ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(player.chess_souls, ElementsAre(Pair(1002, 8), Pair(1900, 7)));
    // An XP change is signalled like the others, making ten, but leaves the main chess's xp alone.
    EXPECT_EQ(player.main_chess()->xp, 0);
    EXPECT_EQ(changes, 10);
}

TEST_F(RoleReplies, ANewDayResetsTheDailyStateAndNothingElse) {
    // The fields start from the same odd value, so one that the reset leaves alone still shows 30
    // afterwards, as best_num_in_round does.
    player.star = player.stars_in_round = player.best_stars_in_round = player.best_num_in_round = 30;
    player.rank_pve_scene_id = 10030;
    player.rank_pve_buffs = player.buy_times = player.pve_times = {{1, 1}};
    player.daily_gift_taken = true;
    const int& resets = count(GameSession::daily_reset_sig);

    // The message names a quest that the player lacks, which must not be added, and a rankPveTimes
    // of 99, which must not be taken over: the count ends at 4.
    push<client_game::DailyReset>(
        GameCommand::daily_reset,
        "quest { info { id: 2 lv: 1 cv: 0 } info { id: 9 lv: 1 } } rankPveTimes: 99");

    EXPECT_THAT(player.quests, ElementsAre(testing::FieldsAre(1, 1, 2), testing::FieldsAre(2, 1, 0)));
    EXPECT_THAT((std::array{player.star, player.stars_in_round, player.best_stars_in_round,
                            player.rank_pve_scene_id, player.best_num_in_round}),
                ElementsAre(6, 0, 0, 0, 30));
    EXPECT_THAT((std::array{player.world_boss_times, player.rank_pve_times, player.pve_reset_times,
                            player.exchange_times}),
                ElementsAre(3, 4, 5, 7));
    EXPECT_TRUE(player.rank_pve_buffs.empty() && player.buy_times.empty() && player.pve_times.empty() &&
                !player.daily_gift_taken);
    EXPECT_EQ(resets, 1);
}

TEST_F(RoleReplies, QuickPurchasesShowTheirGain) {
    const int& purchases = count(GameSession::quick_buy_success_sig);
    // These replies carry no body, so the gain of 20 in the tips is not read from the message.
    network.push(GameCommand::buy_energy);
    network.push(GameCommand::buy_vigor);
    EXPECT_THAT(tips(), ElementsAre("Energy:+20", "Vigor:+20"));
    EXPECT_EQ(purchases, 2);
}

TEST_F(RoleReplies, PushesThatComeBeforeAnyRoleDoNoHarm) {
    // Each push below concerns something removed here: the main chess, the bag or the tactics. A
    // handler that used one without a check would crash, so reaching the end is already part of
    // the result.
    player.chesses.clear();
    player.bag = nullptr;
    player.tactics = nullptr;

    push<NumericalChangeInform>(GameCommand::numerical_change, "type: MAIN_CHESS_SOUL value: 7");
    push<client_game::BagContentChangeInform>(GameCommand::bag_change, "pinfo { idx: 0 }");
    push<client_game::ChessXpLevelInform>(GameCommand::chess_xp_level, "info { chessId: 1900 lv: 6 }");
    push<client_game::ActiveTactics>(GameCommand::active_tactics, "id: 10");
    push<client_game::UpgradeTacticsACK>(GameCommand::upgrade_tactics, "lv: 10");

    // Without a main chess there is no id to file its soul under, so the amount is dropped.
    EXPECT_THAT(player.chess_souls, IsEmpty());
    EXPECT_FALSE(player.main_chess_levelled);
}

}  // namespace
