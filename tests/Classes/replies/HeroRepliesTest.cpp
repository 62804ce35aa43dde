/*
 * Checks what replies about heroes change in the player and which signals and broadcasts they set
 * off. The role owns the leader 1900 at level 5 and 1001 at level 3. Heroes 1002 and 1003 are in
 * the tables but not owned, so replies that name them test the handling of a stranger or a
 * recruit.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

using HeroReplies = RepliesTest;

TEST_F(HeroReplies, OnlyTheLeadersLatestRiseCountsAsALevelUp) {
    push<client_game::ChessXpLevelInform>(
        GameCommand::chess_xp_level,
        "info { chessId: 1002 lv: 9 } info { chessId: 1900 xp: 12 lv: 6 att { attack: 120 } }");
    // The leader went from 5 to 6. The entry for 1002, which is not owned, comes first and must
    // not stop the one behind it.
    EXPECT_TRUE(player.main_chess_levelled);
    EXPECT_EQ(player.main_chess()->xp, 12);

    push<client_game::ChessXpLevelInform>(GameCommand::chess_xp_level,
                                          "info { chessId: 1900 xp: 20 lv: 6 } info { chessId: 1001 lv: 4 }");
    // The leader is at 6 again, so the flag is cleared, although 1001 rose from 3 to 4 in the same
    // push.
    EXPECT_FALSE(player.main_chess_levelled);
    EXPECT_EQ(player.main_chess()->attr[attribute::attack], 120) << "a push without attributes keeps them";
    EXPECT_EQ(player.get_chess(1001)->level, 4);
}

TEST_F(HeroReplies, RecruitsAreAnnouncedAndRareOnesBroadcast) {
    std::vector<std::pair<int, int>> announced;
    listen(GameSession::chess_add_inform_sig,
           [&](int chess_id, int souls) { announced.emplace_back(chess_id, souls); });

    for (const char* recruit :
         {"c { id: 1002 quality: 2 }", "c { id: 1003 quality: 3 } s { chessId: 1001 soulNum: 9 }",
          "s { chessId: 1001 soulNum: 5 }"})
        push<client_game::ChessAddInform>(GameCommand::chess_add, recruit);

    // A reply with a hero announces that hero with 0 souls, even if it also carries souls, as the
    // second does. Only a reply with nothing but souls announces their number. The souls are not
    // added to the player here, and only the recruit of quality 3 is broadcast.
    EXPECT_THAT(announced, ElementsAre(Pair(1002, 0), Pair(1003, 0), Pair(1001, 5)));
    EXPECT_EQ(player.chesses.size(), 4u);
    EXPECT_THAT(player.chess_souls, IsEmpty());
    EXPECT_THAT(broadcasts(), ElementsAre(Pair(broadcast_type::hero_joined, 1003)));
}

TEST_F(HeroReplies, WithoutAHubThePlayerChangesAndNoScreenIsTold) {
    const int& levels = count(GameSession::chess_attr_change_sig);
    const int& ranks = count(GameSession::chess_rank_up_sig);
    const int& bags = count(GameSession::bag_content_change_sig);
    const int& swaps = count(GameSession::item_swap_between_bag_sig);
    // Sets the same number in four places through four replies, so that one matcher can check them
    // all. Hero 1001 wears nothing, so its attack is just the value sent.
    const auto push_all = [this](int value) {
        using engine::concat;
        push<client_game::ChessXpLevelInform>(GameCommand::chess_xp_level,
                                              concat("info { chessId: 1001 lv: ", value, " }"));
        push<client_game::ChessRankUpACK>(GameCommand::chess_rank_up,
                                          concat("chessId: 1001 quality: ", value));
        push<client_game::BagContentChangeInform>(
            GameCommand::bag_change, concat("pinfo { itemInfo { metaId: 70018 count: ", value, " } }"));
        push<client_game::ArmChessAck>(GameCommand::arm_chess, concat("chessAttr { attack: ", value,
                                                                      " } info { cinfo { chessId: 1001 } }"));

        const Chess& hero = *player.get_chess(1001);
        EXPECT_THAT((std::vector<int>{hero.level, hero.quality, hero.attr[attribute::attack],
                                      player.bag->count(70018)}),
                    testing::Each(value));
    };
    push_all(1);
    // From here on the values must still change to 2, while the counters, which are references and
    // keep up with later firings, must stay at 1.
    MainUI::this_layer = nullptr;
    push_all(2);
    EXPECT_THAT((std::vector{levels, ranks, bags, swaps}), testing::Each(1));
}

TEST_F(HeroReplies, ARankUpIsBroadcastByLevelNotByQuality) {
    for (const char* rank_up :
         {"chessId: 1001 quality: 4 att { attack: 90 }", "chessId: 1900 quality: 1", "chessId: 1002"})
        push<client_game::ChessRankUpACK>(GameCommand::chess_rank_up, rank_up);

    EXPECT_EQ(player.get_chess(1001)->quality, 4);
    EXPECT_EQ(player.get_chess(1001)->attr[attribute::attack], 90);
    // 1001 reaches quality 4 but is only level 3, while 1900 is level 5 and is broadcast at
    // quality 1. The reply for 1002, which is not owned, has no effect.
    EXPECT_THAT(broadcasts(), ElementsAre(Pair(broadcast_type::hero_ranked_up, 1900)));
}

TEST_F(HeroReplies, ASkillChangeIsSignalledOnlyForAnOwnHero) {
    const int& changes = count(GameSession::chess_skill_change_sig);
    push<client_game::ChessSkillChangeInform>(GameCommand::chess_skill_change,
                                              "chessId: 1002 powerSkillId: 7");
    push<client_game::ChessSkillChangeInform>(GameCommand::chess_skill_change,
                                              "chessId: 1001 powerSkillId: 8");
    EXPECT_EQ(player.get_chess(1001)->power_skill_id, 8);
    EXPECT_EQ(changes, 1);
}

TEST_F(HeroReplies, EveryTenthTacticsLevelOpensATactic) {
    // The role starts at level 8 with tactic 10 open. Level 9 opens nothing, although the table
    // has a row for tactic 11 at that level. Level 10 opens 11, and level 11 does not yet open 12.
    const std::pair<const char*, std::set<int>> upgrades[] = {
        {"lv: 9", {10}}, {"lv: 10", {10, 11}}, {"lv: 11", {10, 11}}};
    for (const auto& [upgrade, opened] : upgrades) {
        push<client_game::UpgradeTacticsACK>(GameCommand::upgrade_tactics, upgrade);
        EXPECT_EQ(player.tactics->opened_tactics, opened) << upgrade;
    }
    push<client_game::ActiveTactics>(GameCommand::active_tactics, "id: 11");
    EXPECT_EQ(player.actived_tactics_id(), 11);
}

}  // namespace
