// The balance of the sample content: how a plausible player fares against each kind of enemy.
#include "Sandbox/battle/Encounters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "tests/Sandbox/battle/RecordAudit.h"
#include "tools/support/Teams.h"

namespace sandbox::battle {
namespace {

// Seeds 0 to 19 for each pairing. The limits below are shares of this number: three quarters are
// 15 wins, a half 10 and a quarter 5.
constexpr int tries = 20;

// A player who has spent nothing: the heroes that play hands out, as many as the leader's level has room for.
Side bare_player(int level) {
    constexpr std::array one_more_at = {10, 20, 25, 30, 40};
    std::vector<int> heroes = level < 10   ? std::vector{1001, 1900, 1002}
                              : level < 25 ? std::vector{1001, 1900, 1012, 1002, 1003}
                                           : std::vector{1016, 1900, 1012, 1011, 1003, 1002, 1001, 1005};
    // Level 22 has passed 10 and 20 and gets 3 + 2 = 5 heroes, and level 40 gets all 8. Each list
    // is long enough for its levels. If a new step outgrew one, resize() would fill up with hero
    // id 0.
    heroes.resize(3 + std::ranges::count_if(one_more_at, [&](int from) { return level >= from; }));
    return team("player", heroes, level);
}

// The same, with what the campaign drops: a full set for the leader, a weapon and a belt for the others, all
// of middling growth and enhanced to the hero's level, and a guardian spirit fed about half as far.
Side equipped_player(int level) {
    // Indexed by slot, it gives the attribute that a piece in that slot raises.
    constexpr std::array attribute_of_slot = {1, 2, 0, 6};
    Side side = bare_player(level);
    for (Unit& unit : side.units) {
        const bool leader = unit.hero_id == 1900;
        // At level 30 the leader wears quality 30 / 12 = 2 and the others quality 1. The clamp
        // keeps low levels at 0 and high ones at 3.
        const int quality = std::clamp(level / 12 - (leader ? 0 : 1), 0, 3);
        for (const int slot : {0, 1, 2, 3}) {
            // The others wear nothing below level 5, and from then on slots 0 and 2 only.
            if (!leader && (level < 5 || slot % 2 == 1)) continue;
            // Slot 3 with quality 2 gives id 13003. The row has to exist, since the pointer is
            // used unchecked.
            const ItemRow& piece = *sample_tables().item(10001 + 1000 * slot + quality);
            // Halfway between the two growth values, and nothing at level 1. Multiplying first
            // keeps the half: growths of 3 and 6 at level 11 give 10 * 9 / 2 = 45, not 40.
            const int growth = (level - 1) * (piece.vs(4) + piece.vs(5)) / 2;
            unit.attributes.add(attribute_of_slot.at(slot), piece.vs(2) + growth);
            unit.worn_item_ids.push_back(piece.id());
        }
        // One skill step for every 20 levels, so level 50 adds 2. Level 100 would add 5 and is
        // held at 4.
        unit.skill_id += std::min(level / 20, 4);
    }
    if (level >= 3) side.tactic_id = 10;
    side.tactic_level = 1 + level / 2;
    return side;
}

// Sums over all tries, so rounds divided by tries is the average length of a battle.
struct Results {
    int wins = 0;
    int flawless = 0;
    int rounds = 0;
};

Results try_out(const Side& player, const Side& enemies) {
    Results results;
    for (std::uint32_t seed = 0; seed < tries; ++seed) {
        const Outcome outcome = fight(sample_tables(), player, enemies, seed);
        if (seed == 0) audit(sample_tables(), outcome.record);
        results.wins += outcome.won;
        results.flawless += outcome.stars == 3;
        results.rounds += outcome.record.round_size();
    }
    return results;
}

int coins_spent_on(const Side& player, int level) {
    int coins = 0;
    for (const Unit& unit : player.units) {
        for (const int item_id : unit.worn_item_ids) {
            const int quality = sample_tables().item(item_id)->quality();
            // Pays for each step up to the level: at level 3 these are the steps from 1 and from
            // 2. A piece at level 1 costs nothing.
            for (int from = 1; from < level; ++from)
                coins += sample_tables().enhancement(quality, from)->money();
        }
    }
    return coins;
}

TEST(Encounters, EveryStageYieldsToAPlayerWhomTheStagesBeforeItPaidFor) {
    int coins = 0;
    for (const StageRow& stage : sample_tables().all().pvescene()) {
        SCOPED_TRACE(stage.name());
        const int level = stage.recommendlv();
        const Side enemies = stage_side(sample_tables(), stage, 0);
        // Compared before this stage's own coins are added, so a stage cannot pay for the
        // equipment that beats it. For the first stage the equipment has to be free. The sum
        // relies on the stages being in playing order.
        EXPECT_LE(coins_spent_on(equipped_player(level), level), coins);
        coins += stage.money();

        const Results on_time = try_out(equipped_player(level), enemies);
        EXPECT_GE(on_time.wins, stage.type() == 0 ? tries * 3 / 4 : tries / 2);
        // An average of at most six rounds, lost battles included.
        EXPECT_LE(on_time.rounds, 6 * tries) << "the battle drags";
        // The next difficulty opens only to three stars everywhere.
        EXPECT_GE(try_out(equipped_player(level + 10), enemies).flawless, tries / 4);
    }
}

TEST(Encounters, TheFirstStagesForgiveAndTheLaterBossesDoNot) {
    for (const StageRow& stage : sample_tables().all().pvescene()) {
        const bool first_steps = stage.id() <= 1005;
        // Only the opening stages and the type 2 stages from bigid 3 on are judged. The first must
        // be won in all 20 tries, the second in no more than 5.
        if (!first_steps && (stage.type() != 2 || stage.bigid() < 3)) continue;
        const int wins =
            try_out(bare_player(stage.recommendlv()), stage_side(sample_tables(), stage, 0)).wins;
        EXPECT_TRUE(first_steps ? wins == tries : wins <= tries / 4) << stage.name() << ": " << wins;
    }
}

// The level at which the equipped player first wins half its tries.
int level_needed(const Side& enemies) {
    const auto levels = std::views::iota(1, 101);
    const auto too_low = [&](int level) { return try_out(equipped_player(level), enemies).wins < tries / 2; };
    // A binary search, which needs strength to grow with level: once a level wins half its tries,
    // higher ones should as well. Index 0 is level 1, and 101 comes back when no level is enough.
    return 1 + static_cast<int>(std::ranges::partition_point(levels, too_low) - levels.begin());
}

TEST(Encounters, EachChapterAndEachDifficultyAsksForMore) {
    int before = 0;
    for (int boss = 1010; boss <= 1060; boss += 10) {
        const auto needed = [&](int difficulty) {
            return level_needed(stage_side(sample_tables(), *sample_tables().stage(boss), difficulty));
        };
        const std::array levels = {before, needed(0), needed(1), needed(2), 100};
        // Looks for a neighbour that does not rise. {0, 12, 30, 45, 100} passes, while an equal
        // pair fails, and so does a hardest difficulty that needs level 100 or more.
        EXPECT_EQ(std::ranges::adjacent_find(levels, std::greater_equal()), levels.end())
            << boss << ": " << testing::PrintToString(levels);
        // The next boss is measured against this one's easiest difficulty, so chapters may overlap
        // in their harder ones.
        before = levels[1];
    }
}

TEST(Encounters, TheTrialWelcomesANewcomerAndCanBeFinished) {
    const auto needed = [](int id) {
        return level_needed(trial_side(sample_tables(), *sample_tables().trial(id)));
    };
    // The level recommended for stage 1046 stands for the newcomer: trial 30005 has to be within
    // reach there and 10020 not yet.
    const int at_the_gate = sample_tables().stage(1046)->recommendlv();
    EXPECT_LE(needed(30005), at_the_gate);
    EXPECT_GT(needed(10020), at_the_gate);
    EXPECT_LT(needed(10020), needed(30020));
    // level_needed() returns 101 for a side that nobody beats, so this bound means that the trial
    // can be won.
    EXPECT_LE(needed(10040), 100);
}

TEST(Encounters, TheWorldBossWinsInAFewRoundsAndAStrongerPlayerScoresMore) {
    for (const int level : {1, 30, 100}) {
        const Side boss = world_boss_side(sample_tables(), level);
        const Outcome bare = fight(sample_tables(), bare_player(level), boss, 1);
        // Both battles use the same boss and the same seed, so the equipment is what sets them
        // apart.
        const Outcome equipped = fight(sample_tables(), equipped_player(level), boss, 1);
        audit(sample_tables(), equipped.record);
        // Even the equipped player loses everyone, so the damage dealt is what tells a stronger
        // player from a weaker one.
        EXPECT_EQ(equipped.left.survivors, 0);
        EXPECT_LE(equipped.record.round_size(), 10);
        EXPECT_GT(equipped.left.damage_dealt, bare.left.damage_dealt);
    }
}

}  // namespace
}  // namespace sandbox::battle
