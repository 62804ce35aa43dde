/*
 * Exercises what a player can do with heroes: summon, recruit, level, train and place them. Each
 * test starts from a new account, gives it the goods it needs through edit(), sends requests and
 * reads the stored role again. Prices and limits come from the tables, and goods are often handed
 * out to the exact amount, so that a wrong price shows up as a refusal or a remainder. Time passes
 * only when a test moves now.
 */
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Heroes : public SandboxTest {
protected:
    // Fetches the role anew on each call, so the result shows the requests made so far. It is a
    // copy and does not follow later changes.
    Hero hero(int id) { return required(find_hero(state(*client), id)); }
    void set_level(int hero_id, int level) {
        edit(*client, [=](Role& role) { role.hero(hero_id).set_level(level); });
    }
    void give(Goods goods) {
        edit(*client, [=](Role& role) { role.award(goods); });
    }

    // Its at_log_on keeps the state at sign-in, against which later attributes are compared.
    std::unique_ptr<Client> client = sign_in("mei");
};

TEST_F(Heroes, SoulsSummonAndThenRankUp) {
    const ChessRow& row = *box->tables().chess(1012);
    const int summons = row.rankupsoul(row.qualitybegin());
    // One soul short of the price, so the summons has to be refused.
    give({item_id::soul_of(1012), summons - 1});
    EXPECT_TRUE(client->ask<SoulToChess>(soul_to_chess, "chessId: 1012").refusal());
    // Adds the missing soul and the exact price of the first rank-up. With prices of 10 and 20, 9
    // souls become 30, the summons leaves 20 and the rank-up leaves 0.
    give({item_id::soul_of(1012), 1 + row.rankupsoul(row.qualitybegin() + 1)});
    EXPECT_THAT(client->ask<SoulToChess>(soul_to_chess, "chessId: 1012").commands(),
                ElementsAre(numerical_change, chess_add));
    EXPECT_TRUE(client->ask<SoulToChess>(soul_to_chess, "chessId: 1012").refusal());

    const Answer answer = client->ask<ChessRankUp>(chess_rank_up, "chessId: 1012");
    EXPECT_THAT(answer.commands(), ElementsAre(numerical_change, chess_rank_up));
    EXPECT_EQ(answer.one<ChessRankUpACK>(chess_rank_up).quality(), row.qualitybegin() + 1);
    EXPECT_EQ(souls_of(state(*client), 1012), 0);

    give({item_id::soul_of(1012), 1000});
    // Asks as often as there are qualities, which is more than the hero can climb from where it
    // begins; the surplus requests must not lift it past its limit.
    for (int i = 0; i < quality::count; ++i) client->ask<ChessRankUp>(chess_rank_up, "chessId: 1012");
    EXPECT_EQ(hero(1012).quality(), row.qualitylimit());
}

TEST_F(Heroes, RecruitsAreFreeAfterTheirPauseAndTenComeAsTen) {
    const auto recruit = [&](int kind) { return client->ask<RecruitChess>(recruit_chess, "type: ", kind); };
    EXPECT_TRUE(recruit(0).one<ChessAddInform>(chess_add).has_c());
    EXPECT_EQ(state(*client).gold(), 300);
    now += 100;
    // The free recruit started a pause of a whole day, of which 100 have passed.
    EXPECT_EQ(client->ask(recruit_chess_cd).one<RecruitChessCd>(recruit_chess_cd).gold(), whole_day - 100);
    // Still within the pause, so this one is paid from the 300 gold. What is left does not cover a
    // third.
    recruit(0);
    EXPECT_EQ(recruit(0).refusal(), Fail::gold_not_enough);

    // Tops the remaining gold up to the exact price of ten, which is why 0 is left at the end.
    give({item_id::gold, 2800});
    std::set<int> owned;
    // The role is held in a variable of the loop, because the heroes are read from inside it and
    // would be gone with a temporary.
    for (const RoleInfo info = state(*client); const Hero& each : info.chesses()) owned.insert(each.id());
    const Answer ten = recruit(2);
    EXPECT_TRUE(std::ranges::is_sorted(ten.commands())) << "numbers first";
    const auto results = ten.all<ChessAddInform>(chess_add);
    EXPECT_EQ(results.size(), 10u);
    // A result is either a hero not owned so far or souls for one that is. Each new hero joins the
    // set at once, so one drawn twice among the ten has to come as souls the second time.
    for (const auto& result : results)
        EXPECT_TRUE(result.has_c() ? owned.insert(result.c().id()).second
                                   : owned.contains(result.s().chessid()));
    EXPECT_EQ(state(*client).gold(), 0);
}

TEST_F(Heroes, ExperienceStopsAtTheLeadersLevel) {
    // Heroes cannot rise above the leader, so 3 is the ceiling for hero 1001.
    set_level(first_leader, 3);
    give({item_id::xp_book, 2});
    const auto read = [&] {
        return client->ask<UseItemForChess>(use_item_for_chess,
                                            "chessId: 1001 idx: ", slot_of(*client, item_id::xp_book));
    };
    const Answer answer = read();
    EXPECT_THAT(answer.commands(), ElementsAre(bag_change, chess_xp_level));
    const auto grown = answer.one<ChessXpLevelInform>(chess_xp_level).info(0);
    EXPECT_EQ(grown.lv(), 3);
    EXPECT_GT(grown.att().hp(), find_hero(client->at_log_on, 1001)->attr().hp());
    // At the ceiling a book is refused and stays in the bag, so one of the two remains.
    EXPECT_TRUE(read().refusal());
    EXPECT_EQ(count_of(*client, item_id::xp_book), 1);
}

TEST_F(Heroes, ATransferSpillsWithoutItsItem) {
    // Level 30 gives the receiving hero room, so that the ceiling does not distort the sums below.
    set_level(first_leader, 30);
    set_level(1001, 10);
    const auto earned = total_xp(box->tables(), hero(1001));
    const char* back = "fromChessId: 1002 toChessId: 1001 useItem: true";
    client->ask<TransXp>(trans_xp, "fromChessId: 1001 toChessId: 1002 useItem: false");
    EXPECT_EQ(hero(1001).level(), 1);
    // Without the item a fifth is lost, rounded in whole numbers: of 1234 points, 987 arrive. The
    // giver falls back to level 1.
    EXPECT_EQ(total_xp(box->tables(), hero(1002)), earned * 80 / 100);
    EXPECT_TRUE(client->ask<TransXp>(trans_xp, back).refusal());
    give({item_id::xp_transfer, 1});
    EXPECT_THAT(client->ask<TransXp>(trans_xp, back).commands(), ElementsAre(bag_change, chess_xp_level));
    // With the item the whole amount comes back, so the sum is the same as after the first
    // transfer.
    EXPECT_EQ(total_xp(box->tables(), hero(1001)), earned * 80 / 100);
    EXPECT_TRUE(client->ask<TransXp>(trans_xp, "fromChessId: 1900 toChessId: 1002 useItem: false").refusal());
}

TEST_F(Heroes, ASkillUpgradeIsNotRepeatedByASecondTap) {
    const int skill = hero(1001).powerskillid();
    give({ware::bamboo_primer, 2});
    give({ware::adepts_handbook, 1});
    // The request names the skill it means to raise. The first tap turns it into skill + 1, so the
    // second names one that the hero no longer has.
    const auto upgrade = [&] {
        return client->ask<ChessSkillInfo>(upgrade_skill, "chessId: 1001 skillId: ", skill);
    };
    EXPECT_THAT(upgrade().commands(), ElementsAre(bag_change, chess_skill_change));
    EXPECT_TRUE(upgrade().refusal());
    EXPECT_EQ(hero(1001).powerskillid(), skill + 1);
}

TEST_F(Heroes, TrainingAddsForGoodInTimeOrForGold) {
    const TrainingRow& row = *box->tables().training(0, 1);
    // Enough for two trainings: one finished for gold, the other by waiting.
    give({row.itemid(), 2 * row.itemnum()});
    give({item_id::honor, 2 * row.honor()});
    client->ask<ChessTrain>(chess_train, "idx: 0 chessId: 1001");
    // The slot is another one, but a hero cannot train in two at once.
    EXPECT_TRUE(client->ask<ChessTrain>(chess_train, "idx: 1 chessId: 1001").refusal());
    const auto slots = client->ask(query_train).one<ChessTrainSlotInfo>(query_train);
    ASSERT_EQ(slots.s_size(), 4);
    EXPECT_EQ(slots.s(0).cd(), row.cd() * minute);
    client->ask<CompleteTrain>(complete_train, "idx: 0");
    // The price divides in whole numbers: a training of 60 minutes costs 1200 / 87 = 13 gold and
    // leaves 287.
    const int gold = 300 - 20 * row.cd() / (1 + 86);
    EXPECT_EQ(state(*client).gold(), gold);

    client->ask<ChessTrain>(chess_train, "idx: 0 chessId: 1001");
    // The full time has passed, so completing costs nothing and no numerical_change is expected.
    now += row.cd() * minute;
    EXPECT_THAT(client->ask<CompleteTrain>(complete_train, "idx: 0").commands(),
                ElementsAre(chess_xp_level, complete_train));
    EXPECT_TRUE(client->ask<CompleteTrain>(complete_train, "idx: 0").refusal());
    // A new sign-in reads the stored attributes. Both trainings have to be in them, whichever way
    // they were completed.
    EXPECT_EQ(find_hero(sign_in("mei")->at_log_on, 1001)->attr().hp(),
              find_hero(client->at_log_on, 1001)->attr().hp() + 2 * row.v());
}

TEST_F(Heroes, OnlyALawfulFormationReachesTheBattle) {
    const auto cell = [](int row, int col, int id) {
        return (std::ostringstream() << "info { row: " << row << " col: " << col << " chessId: " << id << "}")
            .str();
    };
    const std::string leader = cell(2, 1, first_leader);
    // The first has no leader, the second puts two heroes into one cell, the third places the
    // leader twice, and the fifth uses row 3, past the last row.
    for (const std::string& bad :
         {cell(0, 0, 1001), leader + cell(2, 1, 1001), leader + cell(0, 0, first_leader),
          leader + cell(0, 0, 1024), leader + cell(3, 0, 1001), leader + cell(0, 2, 1001)})
        EXPECT_TRUE(client->ask<SetTactics>(set_tactics, bad).refusal()) << bad;

    EXPECT_THAT(client->ask<SetTactics>(set_tactics, leader).commands(), ElementsAre(set_tactics));
    // The first unit of the fight has to be the leader in the saved cell, which shows that the
    // formation is used and not just stored.
    const auto first = client->ask<Pve>(pve, "id: 1001 diff: 0").one<PveACK>(pve).process().info(0);
    EXPECT_EQ(std::tuple(first.chessid(), first.loc().row(), first.loc().col()),
              std::tuple(first_leader, 2, 1));
}

TEST_F(Heroes, TheTenthTacticsLevelOpensTheNextTactic) {
    set_level(first_leader, 5);
    give({item_id::tactics_upgrade, 99});
    // Tactics begin at level 1, so nine upgrades lead to 10. The refusal is checked before each
    // upgrade, the last time at level 9.
    for (int level = 2; level <= 10; ++level) {
        EXPECT_TRUE(client->ask<ActiveTactics>(active_tactics, "id: 11").refusal());
        EXPECT_EQ(client->ask(upgrade_tactics).one<UpgradeTacticsACK>(upgrade_tactics).lv(), level);
    }
    EXPECT_TRUE(client->ask(upgrade_tactics).refusal());
    EXPECT_EQ(client->ask<ActiveTactics>(active_tactics, "id: 11").one<ActiveTactics>(active_tactics).id(),
              11);
}

}  // namespace
}  // namespace sandbox
