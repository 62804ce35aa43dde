/*
 * Runs whole battles through fight() and checks the outcome and the record that a client would
 * replay. Sides are either drawn from a seeded Random or built by team() and then adjusted, and
 * audit() goes through a record by itself so that its result can be compared. A battle depends on
 * the tables, the two sides and the seed, so a failing case can be repeated from its seed.
 */
#include "Sandbox/battle/Battle.h"

#include <gmock/gmock.h>

#include <fstream>

#include "Sandbox/Random.h"
#include "Shared/ReservedIds.h"
#include "tests/Sandbox/battle/RecordAudit.h"
#include "tools/support/Teams.h"

namespace sandbox::battle {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

constexpr int bramble = 1001;
constexpr int little_sparrow = 1002;
constexpr int reed = 1005;
constexpr int vermilion_empress = 1023;
constexpr int evernight = 1024;
constexpr int lantern_wisp = 1103;

// Neither dodges nor lands a critical hit, and has no skill.
Side plain(Side side) {
    for (Unit& unit : side.units) unit.attributes.critical = unit.attributes.dodge = unit.skill_id = 0;
    return side;
}

TEST(Battle, RecordsAreSoundAndHoldEveryKindOfActionAndEffect) {
    std::set<std::string> kinds;
    // Stops after the first seed that fails, and the trace names that seed.
    for (std::uint32_t seed = 0; seed < 400 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        // Drawn in a statement of its own, ahead of the right side, because both take numbers from
        // the same generator and the order of the draws decides the teams.
        const Side left = random_side("left", random);
        const Outcome outcome = fight(sample_tables(), left, random_side("right", random), seed);
        Audit seen = audit(sample_tables(), outcome.record);
        // The audit sees just the record, so equal hit points mean that the record tells the
        // battle as it was fought.
        EXPECT_EQ(seen.final_hp, outcome.final_hp);
        EXPECT_EQ(outcome.won, outcome.record.winnerid() == "left");
        EXPECT_EQ(outcome.left.survivors + outcome.left.fallen, std::ssize(left.units));
        kinds.merge(seen.kinds);
    }
    // The match is exact: a kind that never occurs in the 400 battles fails the test, and so does
    // a new one that is not listed here.
    EXPECT_THAT(kinds, UnorderedElementsAre("ATTACK", "TRANS", "BOMB", "NEWUNIT", "REBIRTH", "ADD", "DEL",
                                            "UPDATE", "FREEZE", "ADD_TACTICS_POINT", "normal attack", "skill",
                                            "critical", "dodge", "heal", "reflection", "blast", "change back",
                                            "left guardian", "right guardian", "begin state", "end state",
                                            "reserve bonus 0", "reserve bonus 1", "reserve bonus 2"));
}

TEST(Battle, TheSeedAloneDecides) {
    Random random(1);
    const Side left = random_side("left", random);
    const Side right = random_side("right", random);
    // Serialized records are compared, so a difference in any recorded action counts.
    const auto bytes = [&](std::uint32_t seed) {
        return fight(sample_tables(), left, right, seed).record.SerializeAsString();
    };
    EXPECT_EQ(bytes(7), bytes(7));
    EXPECT_NE(bytes(7), bytes(8));
}

TEST(Battle, BondsAndTheTacticStrengthenAHero) {
    const auto full_hp = [](const Side& side) {
        // Entry 0 is the first unit of the left side, with the hit points it enters the battle
        // with.
        return fight(sample_tables(), side, team("right", {reed}, 1), 0).record.info(0).hp();
    };
    Side side = team("left", {bramble}, 1);
    side.units[0].attributes.hp = 1000;
    EXPECT_EQ(full_hp(side), 1000);

    Unit friend_in_reserve = team("left", {reed}, 1).units[0];
    // A hero in reserve counts for the bond as well: 1000 hit points become 1120, which is 12
    // percent more.
    friend_in_reserve.col = reserve_column;
    side.units.push_back(friend_in_reserve);
    EXPECT_EQ(full_hp(side), 1120) << "Wood and Water";

    side.tactic_id = 10;
    // The tactic's value is added on top of the bond and is not raised by it.
    EXPECT_EQ(full_hp(side), 1120 + sample_tables().tactics(10, 1)->value1());

    side = team("left", {little_sparrow}, 1);
    side.units[0].attributes.hp = 1000;
    // Here the two worn items make the bond, without a second hero: 1000 becomes 1150.
    side.units[0].worn_item_ids = {10001, 13002};
    EXPECT_EQ(full_hp(side), 1150) << "Light Feet";
}

TEST(Battle, StarsCountTheFallen) {
    for (const auto& [doomed, stars] : {std::pair{0, 3}, {1, 2}, {2, 1}}) {
        // The foe outpaces everyone and fells one frail hero a round, until the last in line has worn it
        // down.
        Side left = plain(team("left", {bramble, bramble, bramble}, 1));
        // Rows below doomed get a single hit point. With doomed at 2, rows 0 and 1 fall, row 2
        // wins with 100,000 and one star is left.
        for (Unit& unit : left.units) unit.attributes = {.hp = unit.row < doomed ? 1 : 100'000, .attack = 10};
        Side right = plain(team("right", {bramble}, 1));
        right.units[0].attributes = {.hp = 100, .attack = 10, .speed = 1};

        const Outcome outcome = fight(sample_tables(), left, right, 0);
        EXPECT_EQ(outcome.left.fallen, doomed);
        EXPECT_EQ(outcome.stars, stars);
        // The damage is exactly the foe's 100 hit points, in the outcome as well as in the record.
        EXPECT_EQ(outcome.left.damage_dealt, 100);
        EXPECT_EQ(outcome.record.playerinfo(0).dps(), 100);
    }
}

TEST(Battle, OneBlowThatFellsSeveralCostsNobodyARebirth) {
    Side left = team("left", {evernight}, 100);
    // Enough to outlast the right side under every seed.
    left.units[0].attributes.hp = 1'000'000;
    const Side right = plain(team("right", {lantern_wisp, vermilion_empress, vermilion_empress}, 1));
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const Outcome outcome = fight(sample_tables(), left, right, seed);
        audit(sample_tables(), outcome.record);
        int rebirths = 0;
        for (const auto& round : outcome.record.round()) {
            for (const auto& action : round.actions()) rebirths += action.has_r();
        }
        // The number is exact, so a rebirth that is skipped fails just like one that happens
        // twice.
        EXPECT_EQ(rebirths, 2);
    }
}

TEST(Battle, OddSidesStillReachAResult) {
    const Side sound = team("right", {bramble}, 1);
    Side unusable = team("left", {bramble, bramble}, 1);
    // Neither unit can be placed: one has an unusable hero id, the other stands outside rows 0 to
    // 2. The record then holds the right side's hero alone, and the left side loses.
    unusable.units[0].hero_id = 7;
    unusable.units[1].row = 3;
    const Outcome walkover = fight(sample_tables(), unusable, sound, 0);
    EXPECT_FALSE(walkover.won);
    EXPECT_EQ(walkover.record.info_size(), 1);

    Side only_a_reserve = team("left", {bramble}, 50);
    // Nobody stands in front at the start, yet the reserve still has to come in and win.
    only_a_reserve.units[0].col = reserve_column;
    const Outcome late = fight(sample_tables(), only_a_reserve, sound, 0);
    audit(sample_tables(), late.record);
    EXPECT_TRUE(late.won);

    Side harmless = team("left", {bramble}, 1);
    // The hit points lie close to the largest int, so adding to them carelessly would overflow.
    // The battle ends undecided after 20 rounds, which counts as a loss for the left.
    harmless.units[0].attributes = {.hp = 2'000'000'000};
    const Outcome stalemate = fight(sample_tables(), harmless, sound, 0);
    EXPECT_FALSE(stalemate.won);
    EXPECT_EQ(stalemate.record.round_size(), 20);
}

TEST(OpeningBattle, IsASoundRecordThatShowsOff) {
    std::ifstream file(baked_asset("data/OpenStageFight"), std::ios::binary);
    client_game::FightProcess record;
    // An assertion that ends the test, because the checks below mean nothing for a record that was
    // not read.
    ASSERT_TRUE(record.ParseFromIstream(&file));
    EXPECT_EQ(record.playerinfo(0).id(), placeholder_owner_id);
    EXPECT_THAT(audit(sample_tables(), record).kinds,
                IsSupersetOf({"TRANS", "BOMB", "REBIRTH", "FREEZE", "critical", "left guardian"}));
}

}  // namespace
}  // namespace sandbox::battle
