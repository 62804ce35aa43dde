/*
 * Plays the modes beside the plain stages over the link of a veteran role: raids, arena, trial,
 * activities, the daily reset and the growth of energy. The tests compare at_log_on, the role as
 * it was when it logged on, with what state() says now. The clock moves only when a test adds to
 * now, which wait() does before it collects the pushes. Where a test needs a certain outcome or
 * balance, edit() changes the role first.
 */
#include "Sandbox/rules/Stages.h"
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Modes : public SandboxTest {
protected:
    // Looks the activity up by its mid in the log-on data and sends the id found there, with any
    // further fields after it.
    template <class... Text>
    Answer join(int activity, const Text&... more) {
        const Activity& state = required(find_by(client->at_log_on.activities(), &Activity::mid, activity));
        return client->ask<JoinActivity>(join_activity, id_field(state.id()), more...);
    }
    Answer climb(int trial_id) { return client->ask<RankPve>(rank_pve, "id: ", trial_id); }
    // Lets time pass, and gives what that brought.
    Answer wait(int seconds) {
        // The clock moves first, because take() lets the sandbox settle and then reads only what
        // has been sent by then.
        now += seconds;
        return client->take();
    }

    std::unique_ptr<Client> client = veteran();
};

TEST_F(Modes, APlunderedPlayerIsToldReplaysAndStrikesBackOnce) {
    EXPECT_EQ(client->ask(players_for_rob).one<PlayerForRob>(players_for_rob).info_size(), 3);
    const auto victim = sign_in("mei");
    EXPECT_TRUE(victim->ask<Id>(rob, id_field(id_of("Pebble"))).refusal());
    const auto attack = [&] { return client->ask<Id>(rob, id_field(victim->at_log_on.id())); };
    const int prize = attack().one<RobPvpACK>(rob).money();
    EXPECT_GT(prize, 0);
    EXPECT_EQ(state(*client).money(), client->at_log_on.money() + prize);
    const Answer news = victim->take();
    // The push carries the new total, not the change: a prize of 300 leaves the victim 5000 - 300
    // = 4700.
    EXPECT_EQ(news.one<NumericalChangeInform>(numerical_change).value(), 5000 - prize);
    EXPECT_EQ(attack().refusal(), Fail::has_been_attacked);

    const std::string record = id_field(news.one<RobRecord>(rob_record).id());
    EXPECT_TRUE(client->ask<Id>(rob_replay, record).refusal());
    const auto replay = victim->ask<Id>(rob_replay, record).one<RobPvpACK>(rob_replay).process();
    EXPECT_EQ(replay.playerinfo(0).id(), victim->at_log_on.id());
    EXPECT_TRUE(replay.playerinfo(0).left() && !replay.playerinfo(1).left());
    // Striking back works once per record, and the first robber learns of it by a record marked as
    // revenge.
    EXPECT_FALSE(victim->ask<Id>(rob_back, record).refusal());
    EXPECT_TRUE(client->take().one<RobRecord>(rob_record).revenge());
    EXPECT_TRUE(victim->ask<Id>(rob_back, record).refusal());
}

TEST_F(Modes, AnArenaWinnerTakesTheHigherPlace) {
    edit(*client, [](Role& role) {
        for (Hero& hero : *role.info.mutable_chesses()) hero.set_level(100);
    });
    const auto list = client->ask(rank_info).one<GetRankInfo>(rank_info);
    ASSERT_EQ(list.top10_size(), 10);
    ASSERT_EQ(list.rand3_size(), 3);
    EXPECT_EQ(list.top10(0).rank(), 1);
    const PlayerRankInfo& opponent = list.rand3(0);
    const std::string id = id_field(opponent.i().id());
    EXPECT_EQ(
        client->ask<PlayerDetailInfo>(player_detail, id).one<PlayerDetailInfoACK>(player_detail).chess_size(),
        8);

    // The answer counts places from 0 and the list from 1. Beating the role at place 40 answers
    // 39, and the next list shows selfrank 40.
    EXPECT_EQ(client->ask<Id>(rank_pvp, id).one<RankPvpACK>(rank_pvp).rank(), opponent.rank() - 1);
    // The loser's record holds its old place less the winner's: 40 - 50 = -10 for a challenger
    // from place 50.
    EXPECT_EQ(box->role(opponent.i().name()).info().rankpvprecords(0).rankdelta(),
              opponent.rank() - list.selfrank());
    client->ask<Id>(rank_pvp, id);
    EXPECT_EQ(client->ask(rank_info).one<GetRankInfo>(rank_info).selfrank(), opponent.rank());
    EXPECT_EQ(state(*client).vigor(), 18);
    for (const RankPvpRecord& record : client->at_log_on.rankpvprecords())
        EXPECT_FALSE(client->ask<Id>(rank_pvp_replay, id_field(record.id())).refusal());
}

TEST_F(Modes, ATrialRunGoesFloorByFloorUntilALoss) {
    EXPECT_TRUE(climb(10002).refusal());
    const auto first = climb(30001).one<RankPveACK>(rank_pve);
    EXPECT_EQ(first.star(), 9);
    ASSERT_EQ(first.buffs_size(), 3);
    // With 29 stars the third buff is refused, and the second costs 29 - 14 = 15. After that one
    // choice the first buff is refused too.
    edit(*client, [](Role& role) { role.info.set_star(29); });
    EXPECT_TRUE(client->ask<ChoseBuff>(choose_buff, "idx: 2").refusal());
    client->ask<ChoseBuff>(choose_buff, "idx: 1");
    EXPECT_TRUE(client->ask<ChoseBuff>(choose_buff, "idx: 0").refusal());
    EXPECT_EQ(state(*client).star(), 14);
    EXPECT_EQ(state(*client).buffs(0).v(), first.buffs(1).v());

    for (const int id : {10002, 20003, 10004}) climb(id);
    EXPECT_GT(climb(10005).commands().size(), 1u) << "the fifth floor has gifts";
    EXPECT_EQ(state(*client).rankpvetimes(), client->at_log_on.rankpvetimes());

    // One attempt left and level 1 heroes on floor 40 bring about a loss. It clears stars and
    // buffs and uses the attempt up, so that floor 1 is refused as well.
    edit(*client, [](Role& role) {
        role.info.set_rankpvesceneid(30039);
        role.info.set_rankpvetimes(1);
        for (Hero& hero : *role.info.mutable_chesses()) hero.set_level(1);
    });
    const auto loss = climb(30040).one<RankPveACK>(rank_pve);
    EXPECT_EQ(loss.star() + loss.buffs_size() + state(*client).buffs_size(), 0);
    EXPECT_TRUE(climb(10001).refusal());
    const auto ranking = client->ask(pve_rank).one<GetPveRank>(pve_rank);
    EXPECT_TRUE(find_by(ranking.info(), &GetPveRank::Info::name, veteran_name));
}

TEST_F(Modes, MealsKeepLocalHoursAndMeditationItsPause) {
    EXPECT_THAT(join(activity_id::energy).commands(), ElementsAre(numerical_change, activity_incoming));
    EXPECT_TRUE(join(activity_id::energy).refusal());
    const int tea = count_of(*client, ware::clarity_tea);
    EXPECT_THAT(join(activity_id::xp, "vs: 1").commands(),
                ElementsAre(bag_change, chess_xp_level, activity_incoming));
    EXPECT_EQ(count_of(*client, ware::clarity_tea), tea - 1);
    EXPECT_TRUE(join(activity_id::xp, "vs: 0").refusal());

    // The clock starts at local noon, so the next meal opens at 17:00 sharp. One second earlier it
    // is still refused, while the shorter pause of meditation is already over.
    wait(5 * hour - 1);
    EXPECT_TRUE(join(activity_id::energy).refusal());
    EXPECT_FALSE(join(activity_id::xp, "vs: 0").refusal());
    wait(1);
    EXPECT_FALSE(join(activity_id::energy).refusal());
}

TEST_F(Modes, WishesDigsAndBossFightsKeepTheirCountsAndPrices) {
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(join(activity_id::gold).commands(),
                    ElementsAre(numerical_change, activity_incoming, gold_activity));
    EXPECT_TRUE(join(activity_id::gold).refusal());

    const int gold = state(*client).gold();
    for (int i = 0; i < client->at_log_on.exchangetimes(); ++i)
        EXPECT_THAT(join(activity_id::money).commands(), ElementsAre(numerical_change, exchange_money));
    for (int i = 0; i < 2; ++i) EXPECT_GT(join(activity_id::money).one<Num>(exchange_money).n(), 0);
    // The exchanges up to exchangetimes cost no gold. The two after them cost 10 and 10 + v1, so a
    // v1 of 5 would take 25 in all.
    EXPECT_EQ(state(*client).gold(), gold - 10 - (10 + box->tables().activity(activity_id::money)->v1()));

    const auto own_damage = [&] {
        return client->ask(world_boss_dps_rank).one<WorldBossDpsRank>(world_boss_dps_rank).selfdps();
    };
    // Damage from earlier fights may already stand in the ranking, so the sum starts there and not
    // at zero.
    int damage = own_damage();
    for (int i = 0; i < client->at_log_on.worldbosstimes(); ++i)
        damage += join(activity_id::world_boss)
                      .one<WorldBossFightACK>(world_boss_fight)
                      .process()
                      .playerinfo(0)
                      .dps();
    EXPECT_EQ(own_damage(), damage);
    EXPECT_TRUE(join(activity_id::world_boss).refusal());
}

TEST_F(Modes, LocalMidnightRenewsTheDay) {
    EXPECT_FALSE(join(activity_id::loot_daily).refusal());
    join(activity_id::energy);
    join(activity_id::money);
    climb(10001);
    client->ask<GetQuestReward>(get_quest_reward, "id: 2");
    // Twelve hours less a second bring no push at all. The next second is midnight, and the exact
    // order of its pushes is checked.
    EXPECT_TRUE(wait(12 * hour - 1).frames.empty());
    EXPECT_TRUE(join(activity_id::loot_daily).refusal());

    const Answer news = wait(1);
    EXPECT_THAT(news.commands(),
                ElementsAre(daily_reset, activity_incoming, activity_incoming, mail_incoming));
    EXPECT_THAT(news.all<Activity>(activity_incoming).front().vs(), ElementsAre(0, 0));
    const auto quests = news.one<DailyReset>(daily_reset).quest().info();
    EXPECT_EQ(find_by(quests, &QuestChangeInform::Info::id, 2)->cv(), 0);
    const RoleInfo info = state(*client);
    EXPECT_EQ(info.exchangetimes(), client->at_log_on.exchangetimes());
    EXPECT_EQ(info.rankpvesceneid(), 0);
    EXPECT_EQ(info.todaysigninidx(), client->at_log_on.todaysigninidx() + 1);
    EXPECT_FALSE(join(activity_id::loot_daily).refusal());
}

TEST_F(Modes, EnergyGrowsOnlyFromTheMomentItIsMissing) {
    // An hour at full energy must earn nothing. If it counted, a point every 5 minutes would make
    // 60 / 5 = 12 due as soon as the passes spend some.
    wait(hour);
    client->ask<PveRapidPass>(pve_rapid_pass, "id: 1001 diff: 0 n: 5");
    EXPECT_TRUE(wait(5 * minute - 1).frames.empty());
    EXPECT_EQ(wait(1).one<NumericalChangeInform>(numerical_change).value(), 16);
    // From 16 the 4 missing points take 20 minutes; the rest of the three hours adds nothing above
    // 20.
    EXPECT_EQ(wait(3 * hour).one<NumericalChangeInform>(numerical_change).value(), 20);
}

TEST_F(Modes, RivalsRaidARoleThatWasAwayOvernight) {
    const RoleInfo before = client->at_log_on;
    client.reset();
    // The sandbox must notice the closed link before the clock jumps, or the role would count as
    // logged on for those nine days.
    box->settle();
    now += 9 * whole_day;
    const RoleInfo info = veteran()->at_log_on;
    EXPECT_EQ(info.robrecords_size(), before.robrecords_size() + 1);
    // The newest record comes last. It is in seconds and the log-off time in milliseconds, hence
    // the division.
    EXPECT_GT(info.robrecords().rbegin()->secsfromepoch(), info.offlinetimestamp() / 1000);
    EXPECT_THAT(info.signinrecord(), ElementsAre(true, false, false, false, false, false, false));
    EXPECT_FALSE(info.first7());
}

}  // namespace
}  // namespace sandbox
