/*
 * Plays campaign stages through a signed-in client and checks the answers as well as the stored
 * role. Requests are given as message text, and edit() changes the role directly to set up a
 * situation that would take long to play. The expected lists of commands are exact in content and
 * order. Amounts are computed from the stage table and from at_log_on, the role as it was at
 * sign-in.
 */
#include "Sandbox/rules/Stages.h"
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Campaign = SandboxTest;

TEST_F(Campaign, AFirstWinPaysOutInTheOrderThatTheScreensExpect) {
    const auto client = sign_in("mei");
    const StageRow& stage = *box->tables().stage(1001);
    // Stage 1002 stays closed until 1001 has been won; the same request passes at the end of the
    // test.
    EXPECT_TRUE(client->ask<Pve>(pve, "id: 1002 diff: 0").refusal());
    EXPECT_TRUE(client->ask<Pve>(pve, "id: 1001 diff: 1").refusal());
    // Leaves the leader one point short of the next level, so the win below also brings a
    // level-up. That is why chess_xp_level is expected and the level quest stands at 2.
    edit(*client, [](Role& role) { role.leader().set_xp(role.tables.all().xplimit(1) - 1); });

    const Answer answer = client->ask<Pve>(pve, "id: 1001 diff: 0");
    EXPECT_THAT(answer.all_commands(), ElementsAre(numerical_change, numerical_change, bag_change,
                                                   quest_change, chess_xp_level, pve));
    const auto result = answer.one<PveACK>(pve);
    EXPECT_EQ(result.process().winnerid(), client->at_log_on.id());
    EXPECT_EQ(result.loot(0).itemid(), stage.rewardshit(0));

    const RoleInfo info = state(*client);
    EXPECT_EQ(info.money(), client->at_log_on.money() + stage.money());
    EXPECT_EQ(info.energy(), 20 - stage.energycost());
    EXPECT_EQ(stars_at(info, 1001, 0), result.star());
    EXPECT_EQ(find_by(info.quest(), &Quest::id, quest_id::level_gift)->cv(), 2);
    EXPECT_FALSE(client->ask<Pve>(pve, "id: 1002 diff: 0").refusal());
}

TEST_F(Campaign, ALossCostsEnergyAndGivesNothing) {
    const auto client = sign_in("mei");
    // Stars on 1059 open 1060 to a new account, whose heroes are too weak to win there.
    edit(*client, [](Role& role) { record_stars(role.info, 1059, 0, 1); });
    const Answer answer = client->ask<Pve>(pve, "id: 1060 diff: 0");
    // A win sends numerical_change twice along with bag and quest changes; a loss sends it once
    // and nothing else before the result.
    EXPECT_THAT(answer.all_commands(), ElementsAre(numerical_change, pve));
    EXPECT_EQ(answer.one<PveACK>(pve).loot_size(), 0);
    EXPECT_FALSE(has_cleared(state(*client), 1060));
}

TEST_F(Campaign, SweepsCountTowardsTheLimitAndResetsAreFreeAndThenPaid) {
    const auto client = veteran();
    const StageRow& stage = *box->tables().stage(1001);
    // Gives energy for two full rounds of sweeps, and one free reset.
    edit(*client, [](Role& role) {
        role.info.set_energy(200);
        role.info.set_pveresettimes(1);
    });
    const auto sweep = [&](int n) {
        return client->ask<PveRapidPass>(pve_rapid_pass, "id: 1001 diff: 1 n: ", n);
    };
    const auto reset = [&] { return client->ask<ResetPveTimes>(reset_pve_times, "id: 1001"); };
    // Zero, a negative number and one more than the limit are refused and must not use up
    // attempts, since the full limit is swept below.
    for (const int n : {0, -1, stage.timeslimit() + 1}) EXPECT_TRUE(sweep(n).refusal()) << n;
    EXPECT_TRUE(client->ask<PveRapidPass>(pve_rapid_pass, "id: 1059 diff: 0 n: 5").refusal());
    // The sweeps above were all refused, so there is nothing to reset yet.
    EXPECT_TRUE(reset().refusal());

    EXPECT_FALSE(sweep(stage.timeslimit()).refusal());
    EXPECT_EQ(state(*client).money(), client->at_log_on.money() + stage.timeslimit() * stage.money());
    // The sweeps ran at difficulty 1, yet difficulty 0 is refused too: both draw on one limit for
    // the stage.
    EXPECT_TRUE(client->ask<Pve>(pve, "id: 1001 diff: 0").refusal());
    // No numerical_change comes along, because this reset uses up the free one.
    EXPECT_THAT(reset().commands(), ElementsAre(reset_pve_times));
    sweep(stage.timeslimit());
    reset();
    // The second reset is paid for: a stage of type 0 costs 5 gold, one of type 1 costs 10.
    EXPECT_EQ(state(*client).gold(), client->at_log_on.gold() - 5 * (stage.type() + 1));
}

TEST_F(Campaign, AMercenaryJoinsOneFightAndItsOwnerCollects) {
    const auto owner = sign_in("owner"), hirer = sign_in("hirer");
    owner->ask<SetChessToHire>(set_chess_to_hire, "chessid: 1002");
    const auto list = hirer->ask(chess_to_hire).one<RandomChessToHire>(chess_to_hire);
    ASSERT_EQ(list.chess_size(), 4);
    const HireChessInfo offer = required(find_by(list.chess(), &HireChessInfo::name, "owner"));
    EXPECT_EQ(offer.chessid(), 1002);

    // Fights the stage and counts the units on the hirer's side; a mercenary counts as the hirer's
    // own for that fight.
    const auto own_units = [&] {
        const auto result = hirer->ask<Pve>(pve, "id: 1001 diff: 0").one<PveACK>(pve);
        return std::ranges::count(result.process().info(), hirer->at_log_on.id(),
                                  &FightProcess::UnitInfo::ownerid);
    };
    EXPECT_TRUE(hirer->ask<PveHireChess>(pve_hire_chess, id_field(id_of(veteran_name))).refusal());
    hirer->ask<PveHireChess>(pve_hire_chess, id_field(offer.roleid()));
    // Three heroes of the hirer and the mercenary make 4. The next fight is back to 3, since a
    // hire lasts for one.
    EXPECT_EQ(own_units(), 4);
    EXPECT_EQ(own_units(), 3);
    EXPECT_EQ(owner->ask(get_hire_money).one<GetHireMoney>(get_hire_money).m(), offer.money());
    // The first request paid the fee out, so a second one finds nothing.
    EXPECT_EQ(owner->ask(get_hire_money).one<GetHireMoney>(get_hire_money).m(), 0);
}

TEST_F(Campaign, AMercenaryWithoutAFreeCellStaysAtHome) {
    const auto hirer = veteran();
    std::string nine_heroes;
    // Fills the board of three by three: cell 5, for instance, goes to row 2, column 1.
    for (int cell = 0; cell < 9; ++cell)
        nine_heroes += "info { row: " + std::to_string(cell % 3) + " col: " + std::to_string(cell / 3) +
                       " chessId: " + std::to_string(hirer->at_log_on.chesses(cell).id()) + " } ";
    ASSERT_FALSE(hirer->ask<SetTactics>(set_tactics, nine_heroes).refusal());

    const auto offer = hirer->ask(chess_to_hire).one<RandomChessToHire>(chess_to_hire).chess(0);
    // The hire itself is accepted; it is in the fight that the mercenary finds no place.
    ASSERT_FALSE(hirer->ask<PveHireChess>(pve_hire_chess, id_field(offer.roleid())).refusal());
    const auto record = hirer->ask<Pve>(pve, "id: 1001 diff: 0").one<PveACK>(pve).process();
    EXPECT_EQ(std::ranges::count(record.info(), hirer->at_log_on.id(), &FightProcess::UnitInfo::ownerid), 9);
}

TEST_F(Campaign, LootThatAFullBagCannotHoldComesByMail) {
    const auto client = sign_in("mei");
    // Each 13001 takes a slot of its own, so awarding as many as there are free slots fills the
    // bag exactly.
    edit(*client, [](Role& role) { role.award({13001, bag_slots - role.bag().content_size()}); });
    const Answer answer = client->ask<Pve>(pve, "id: 1001 diff: 0");
    const auto mail = answer.one<Mail>(mail_incoming);
    EXPECT_EQ(mail.attachments(0).itemid(), answer.one<PveACK>(pve).loot(0).itemid());

    const auto take = [&] {
        return client->ask<GetMailAttachment>(get_mail_attachment, id_field(mail.id()));
    };
    EXPECT_EQ(take().refusal(), Fail::bag_full);
    // Removing one item frees the slot that the attachment needs. The refused attempt before has
    // not used the mail up.
    edit(*client, [](Role& role) { role.pay({13001, 1}); });
    EXPECT_THAT(take().commands(), ElementsAre(bag_change, get_mail_attachment));
    EXPECT_TRUE(take().refusal());
}

}  // namespace
}  // namespace sandbox
