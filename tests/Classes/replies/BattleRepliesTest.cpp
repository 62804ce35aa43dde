/*
 * Feeds fight results to the player and checks the stage records, daily counts, reset allowance
 * and trial totals they leave behind. The role's id is "me", so the winnerId in the process part
 * decides whether a reply is a win.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

// The counters follow a fight even where there is no hub to show it.
struct BattleReplies : RepliesTest {
    BattleReplies() { MainUI::this_layer = nullptr; }
};

const std::string won = R"(process { winnerId: "me" } )";
const std::string lost = R"(process { winnerId: "them" } )";

TEST_F(BattleReplies, EveryStageFightCountsButOnlyAWinEarnsStars) {
    // The three stars in a lost fight must be ignored, but the fight still counts towards the two
    // expected below.
    push<client_game::PveACK>(GameCommand::pve, lost + "pveSceneId: 1001 star: 3");
    EXPECT_FALSE(player.has_passed(1001));

    push<client_game::PveACK>(GameCommand::pve, won + "pveSceneId: 1001 star: 2");
    push<client_game::PveRapidPassACK>(GameCommand::pve_rapid_pass, "pveSceneId: 1001");
    EXPECT_EQ(player.pve_record(1001, difficulty::easy), 2);
    EXPECT_EQ(player.pve_times_today(1001), 2) << "a sweep does not count";

    player.pve_reset_times = 2;
    const int& resets = count(GameSession::reset_pve_times_sig);
    push<client_game::ResetPveTimes>(GameCommand::reset_pve_times, "id: 1001");
    EXPECT_EQ(player.pve_times_today(1001), 0);
    EXPECT_EQ(player.pve_reset_times, 1);
    EXPECT_EQ(resets, 1);

    // With no resets left the number must stay at 0 and not drop to -1.
    player.pve_reset_times = 0;
    push<client_game::ResetPveTimes>(GameCommand::reset_pve_times, "id: 1001");
    EXPECT_EQ(player.pve_reset_times, 0) << "a reset paid in gold";
}

TEST_F(BattleReplies, TheTrialKeepsItsBestsAndChargesOnlyALoss) {
    player.rank_pve_times = 2;
    player.star = 10;
    player.best_stars_in_round = 5;
    // The rows follow on from each other. Scene 20007 is stage 7, a best that stage 2 of scene
    // 30002 does not beat. Stars go from 10 to 14 to 17, those of the round from 4 to 7, which
    // passes the old best of 5. The loss takes one attempt and clears the current stage, and its
    // stage 9 does not become a best.
    const struct {
        std::string fight;
        std::array<int, 6> after;
    } fights[] = {
        // attempts, stage, best stage, stars, stars in the round, best stars
        {won + "sceneId: 20007 star: 4", {2, 20007, 7, 14, 4, 5}},
        {won + "sceneId: 30002 star: 3", {2, 30002, 7, 17, 7, 7}},
        {lost + "sceneId: 10009 star: 0", {1, 0, 7, 17, 7, 7}},
    };
    for (const auto& [fight, after] : fights) {
        push<client_game::RankPveACK>(GameCommand::rank_pve, fight);
        EXPECT_EQ((std::array{player.rank_pve_times, player.rank_pve_scene_id, player.best_num_in_round,
                              player.star, player.stars_in_round, player.best_stars_in_round}),
                  after)
            << fight;
    }
}

}  // namespace
