// Small hand-made records: what each action shows, and what a wrong record cannot break.
#include <numeric>

#include "Classes/ui/battle/DamageSplit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Classes/ui/battle/LoadDialogCsv.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Files.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/text/GlyphAtlas.h"
#include "tests/Classes/ui/battle/BattleTest.h"
#include "tests/support/WholeMessage.h"

namespace {

using namespace testing;

// Everyone has 1000 hp. 7 and 8 on the left and 107 on the right are substitutes.
constexpr const char* armies = R"(
    winnerId: 'left'
    playerInfo {id: 'left' left: true tacId: 12 initTacPoint: 40}
    playerInfo {id: 'right' tacId: 14 initTacPoint: 20}
    info {id: 1 chessId: 1900 ownerId: 'left' hp: 1000 loc {col: 0 row: 1}}
    info {id: 2 chessId: 1014 ownerId: 'left' hp: 1000 loc {col: 1 row: 0}}
    info {id: 3 chessId: 1024 ownerId: 'left' hp: 1000 loc {col: 1 row: 2}}
    info {id: 4 chessId: 1016 ownerId: 'left' hp: 1000 loc {col: 0 row: 0}}
    info {id: 5 chessId: 1020 ownerId: 'left' hp: 1000 loc {col: 1 row: 1}}
    info {id: 7 chessId: 1021 ownerId: 'left' hp: 1000 loc {col: 2 row: 1}}
    info {id: 8 chessId: 1012 ownerId: 'left' hp: 1000 loc {col: 2 row: 2}}
    info {id: 101 chessId: 1111 ownerId: 'right' hp: 1000 loc {col: 0 row: 1}}
    info {id: 102 chessId: 1103 ownerId: 'right' hp: 1000 loc {col: 0 row: 2}}
    info {id: 103 chessId: 1017 ownerId: 'right' hp: 1000 loc {col: 1 row: 0}}
    info {id: 107 chessId: 1106 ownerId: 'right' hp: 1000 loc {col: 2 row: 0}})";

// The additions go inside the target's state, the loss beside it: blow(101, -250) gives "ts {state
// {id: 101 } healthDelta: -250}". The leading space keeps it apart from a number before it, as in
// "skillId: 10241" + blow(101, -8).
std::string blow(int target, int delta, const std::string& additions = "") {
    return concat(" ts {state {id: ", target, " ", additions, "} healthDelta: ", delta, "} ");
}

// The rest stands beside the launcher and holds the skill and the blows; the additions stand
// inside it and so fall on the attacker itself.
std::string attack(int launcher, const std::string& rest, const std::string& additions = "") {
    return concat("actions {type: ATTACK s {launcher {id: ", launcher, " ", additions, "} ", rest, "}} ");
}

// The second text follows the first round at the top level of the record, so it can add another
// round or another unit to the armies.
FightRecord record_with(const std::string& round, const std::string& more = "") {
    return whole_message<FightRecord>(concat(armies, " round {", round, "} ", more));
}

// play() returns once the battle is on the screen and play_on() once its result is the topmost
// child, so whatever is checked between the two sees the battle under way.
class Playback : public BattleTest {
protected:
    void play(const std::string& round, const std::string& more = "") { watch(record_with(round, more)); }
    void play_on() { until("the result", has_result); }
    // Seconds of the battle's own time, which runs at one and a half.
    void watch_for(float seconds) { wait(seconds / 1.5f); }
    // Only for a unit that stands, as at() throws for any other id. Ask hp_by_id() whether one has
    // fallen.
    FightUnit& unit(int id) { return *battle().ground().units().at(id); }
    float bar(const char* name) { return node<LoadingBar>(name).percent(); }
};

TEST_F(Playback, AMeleeHeroHopsOverStrikesAndComesHome) {
    play(attack(1, blow(101, -250)));
    until("hp_number");
    // 705 is where unit 101 stands, the mirror image of unit 1's own 255 on a screen 960 wide. The
    // attacker stops 89.1 short of it.
    EXPECT_NEAR(unit(1).position().x, 705 - 89.1, 0.01);
    EXPECT_EQ(unit(1).z(), 2) << "in front of its target";
    EXPECT_EQ(text("hp_number"), ":250");
    watch_for(0.08f);
    shot("battle_melee");
    play_on();
    EXPECT_EQ(unit(1).position(), Vec2(255, 201));
    EXPECT_EQ(unit(1).z(), 1);
    // The bar counts the substitute too: 4 units of 1000 hp less 250 leave 3750 of 4000, or
    // 93.75%. The energy is the initial 40 and 5 for the attack.
    EXPECT_FLOAT_EQ(bar("health_right"), 93.75);
    EXPECT_FLOAT_EQ(bar("energy_left"), 45);
}

TEST_F(Playback, ANumberOfAHopperGoesHomeWithIt) {
    // The ref part strikes back at the attacker, so unit 1 gets a number of its own while it is
    // away from home.
    play(attack(
        1, " ts {state {id: 101} healthDelta: -250 ref {s {id: 1 adi {type: UPDATE healthDelta: -40}}}}"));
    const Node& numbers = battle().ground().get_hp_node(1);
    until("the thorns", [&] { return !numbers.children().empty(); });
    float farthest = 0;
    // The condition is asked again and again as the battle runs, so it also records the widest gap
    // between the unit and its numbers on the way.
    until("the way home", [&] {
        farthest = std::max(farthest, (numbers.position() - unit(1).position()).length());
        return unit(1).position() == Vec2(255, 201);
    });
    EXPECT_LT(farthest, 20);
    // If the number had already faded, the distance measured above would say nothing about it.
    EXPECT_FALSE(numbers.children().empty()) << "still floating";
    play_on();
    EXPECT_EQ(unit(1).hp(), 960);
}

TEST_F(Playback, ADodgedMissileShowsAMissAndNoNumber) {
    // A blow counts as dodged when the record has the field at all, even as false, and its
    // healthDelta is then left out: unit 102 keeps its 1000 hp.
    play(attack(2, "ts {state {id: 102} dodge: false healthDelta: -250}") + attack(102, blow(2, -1)));
    until("FightUI/2021");
    watch_for(0.14f);
    EXPECT_GT(node("2021").rotation(), 0) << "it points down at the lower row";
    shot("battle_missile");
    until_gone("2021");
    watch_for(0.1f);
    EXPECT_FALSE(shows("hp_number"));
    shot("battle_dodge");
    play_on();
    EXPECT_EQ(unit(102).hp(), 1000);
    EXPECT_NEAR(unit(102).get("body").position().x, 0, 0.01) << "its own wind-up began while it was swerving";
}

TEST_F(Playback, ASkillIsAnnouncedAndItsShakesLeaveTheScreenInPlace) {
    play(attack(3, "skillId: 10241 critical: true" + blow(101, -800) + blow(102, -600) + blow(103, -444)));
    until("skill_tag");
    EXPECT_GE(node("skill_tag").world_box().left(), 0);
    watch_for(0.5f);
    shot("battle_skill");
    until("hp_number");
    watch_for(0.45f);
    // Three blows show twelve numbers, as a loss is split into parts that float up one after
    // another. The parts still add up: unit 103 ends at 1000 - 444 = 556.
    EXPECT_EQ(count("hp_number"), 12);
    // The shake moves the whole battle layer, so it has to be back at the origin by the end or
    // everything would stay shifted.
    EXPECT_NE(battle().position(), Vec2());
    shot("battle_critical");
    play_on();
    EXPECT_EQ(battle().position(), Vec2());
    EXPECT_EQ(unit(103).hp(), 556);
}

TEST_F(Playback, ATacticsSkillSpendsTheEnergyAndBringsTheHuddleBack) {
    const std::string burning = "adi {type: ADD animationId: 2063}";
    // 99999 is no unit but the left side's tactics. Both 101 and 102 are set burning, and the end
    // of the round takes the effect from 101 alone.
    play(attack(99999, "skillId: 12" + blow(101, -90, burning) + blow(102, -120, burning) + blow(103, -75)) +
         "end {id: 101 adi {type: DEL animationId: 2063 healthDelta: -10}}");
    until("2083");
    watch_for(0.6f);
    // Unit 4 has left its place at (299, 303) for the huddle, and must be back on the exact spot
    // afterwards.
    EXPECT_EQ(unit(4).position(), Vec2(299 - 35, 303 - 45));
    watch_for(0.5f);
    shot("battle_tactics");
    play_on();
    EXPECT_EQ(unit(4).position(), Vec2(299, 303));
    EXPECT_EQ(bar("energy_left"), 0);
    // 1000 less 90 from the skill and 10 as the burning ends.
    EXPECT_EQ(unit(101).hp(), 900);
    EXPECT_FALSE(unit(101).find("2063"));
    EXPECT_TRUE(unit(102).find("2063"));
}

TEST_F(Playback, EnergyGainedInOneMomentAllCountsButMonstersGainNone) {
    // Takes the place of the arena mode set by the fixture, and has to come before play(). In a
    // stage the right side are monsters.
    FightUI::expect({ReturnTo::stage});
    const std::string inspired = "adi {type: ADD effect: ADD_TACTICS_POINT v1: 8}";
    play(attack(2, blow(101, -1), inspired) + attack(103, blow(1, -1), inspired));
    play_on();
    // The initial 40, 5 for attacking and 8 from the effect: neither gain may overwrite the other.
    // The right side attacks with the same effect and stays at its initial 20.
    EXPECT_FLOAT_EQ(bar("energy_left"), 40 + 5 + 8);
    EXPECT_FLOAT_EQ(bar("energy_right"), 20);
}

TEST_F(Playback, AUnitThatIsHitAgainAsItFallsDiesOnceAndCostsItsSideOnlyItsHp) {
    // The blow alone would leave 700 hp; the addition of -5000 is what kills.
    play(attack(2, blow(103, -300, "adi {type: UPDATE healthDelta: -5000}")));
    until("1101");
    watch_for(0.5f);
    EXPECT_EQ(count("1101"), 1);
    shot("battle_death");
    play_on();
    // Only the 1000 hp that unit 103 had are taken from its side, not the 5300 dealt: 3000 of 4000
    // remain.
    EXPECT_FLOAT_EQ(bar("health_right"), 75);
    EXPECT_FALSE(hp_by_id().contains(103));
}

TEST_F(Playback, AnExplosionIsSeenBeforeItsUnitGoesAndARebirthHealsInFull) {
    // Unit 102 has no hp left when its BOMB action comes, so it must stay on the ground until then
    // and go only after the explosion has been seen.
    play(attack(2, blow(102, -1000)) + R"(actions {type: BOMB b {
             launcher {id: 102 adi {animationId: 2054}} ts {id: 1 adi {animationId: 2035 healthDelta: -70}}}})" +
         attack(2, blow(103, -1300)) +
         "actions {type: REBIRTH r {launcher {id: 103 adi {animationId: 2053}}}}");
    until("2054");
    watch_for(0.3f);
    EXPECT_TRUE(shows("2054"));
    shot("battle_explosion");
    until("2053");
    play_on();
    EXPECT_THAT(hp_by_id(),
                AllOf(Contains(Pair(1, 930)), Contains(Pair(103, 1000)), Not(Contains(Key(102)))));
    // Unit 102 is gone and 103 is back with its full 1000, whatever the 1300 dealt to it, so 3000
    // of 4000 remain.
    EXPECT_FLOAT_EQ(bar("health_right"), 75);
}

TEST_F(Playback, AHeroCriesOutAndTransforms) {
    // Both newcomers are given the same cell, so they are set apart around its centre at (661,
    // 303).
    play(R"(actions {type: NEWUNIT n {adds {id: 110 chessId: 1105 ownerId: 'right' hp: 50 loc {col: 0 row: 0}}
                                      adds {id: 111 chessId: 1105 ownerId: 'right' hp: 50 loc {col: 0 row: 0}}}}
            actions {type: TRANS t {launcher {id: 5}}})",
         "round {actions {type: TRANS t {launcher {id: 5} back: true}}}");
    // Both references are kept through the change and back, so a transformation has to alter these
    // nodes in place and not replace them.
    const Image& body = unit(5).get<Image>("body");
    const Node& hp_bar = *unit(5).child<UnitHpBar>(1000);
    const auto plain = body.picture().texture;
    const float plain_height = hp_bar.position().y;
    until("speech_bubble");
    EXPECT_THAT(texts("speech_bubble"), ElementsAre("You have woken the tiger. Run."));
    EXPECT_GE(node("speech_bubble").world_box().left(), 0);
    EXPECT_EQ(unit(110).position(), Vec2(661 + 80, 303 + 25));
    EXPECT_EQ(unit(111).position(), Vec2(661 + 50, 303 - 25));
    shot("battle_cry");
    until("the change", [&] { return body.picture().texture != plain; });
    EXPECT_GT(hp_bar.position().y, plain_height + 30) << "the bar stays over the taller head";
    watch_for(0.9f);
    shot("battle_transformed");
    play_on();
    EXPECT_EQ(body.picture().texture, plain);
    EXPECT_EQ(hp_bar.position().y, plain_height);
}

// Else every body that a battle has shown, and its silhouette, would stay in memory for good.
TEST_F(Playback, TheFiguresOfABattleAreLetGoOnceItHasGone) {
    play("actions {type: TRANS t {launcher {id: 5}}}");
    const Image& body = unit(5).get<Image>("body");
    std::vector<std::weak_ptr<engine::Texture>> shown{body.picture().texture,
                                                      unit(1).get<Image>("body").picture().texture};
    // A bare pointer on purpose: a shared one would keep the texture alive, and the check at the
    // end could never find it expired.
    const auto plain = body.picture().texture.get();
    until("the change", [&] { return body.picture().texture.get() != plain; });
    shown.emplace_back(body.picture().texture);
    play_on();
    // Replacing the scene lets the battle go, and its units with it, so body must not be used from
    // here on.
    show(make<Scene>());
    wait(0.1f);
    // Let go of, they stay among the released pictures only until others outweigh them.
    for (const char* other : {"fight/story_stand0.png", "fight/story_catch0.png"}) {
        engine::PictureCache::instance().get(other);
        engine::PictureCache::instance().drop(other);
    }
    for (const auto& texture : shown) EXPECT_TRUE(texture.expired());
}

TEST_F(Playback, ABlowOfNothingIsAbsorbedAndChangesNoBar) {
    play(attack(2, blow(101, 0)));
    // The sign is recognised among the unit's own children by the part of the picture it shows.
    const auto absorbed = engine::PictureCache::instance().get("absorption.png").uv;
    until("the word", [&] {
        return std::ranges::any_of(unit(101).children(), [&](const auto& child) {
            const auto* const image = dynamic_cast<const Image*>(child.get());
            return image && image->picture().uv == absorbed;
        });
    });
    EXPECT_FALSE(shows("hp_number"));
    watch_for(0.4f);
    shot("battle_absorbed");
    play_on();
    EXPECT_EQ(unit(101).hp(), 1000);
    EXPECT_FLOAT_EQ(bar("health_right"), 100);
}

TEST_F(Playback, TheSignsOfATallUnitInTheTopRowStayOnTheScreen) {
    std::string burns;
    // Twelve losses of 1 at one moment, so twelve numbers pile up over a unit that already stands
    // in the top row: 1000 - 12 = 988.
    for (int burn = 0; burn < 12; ++burn) burns += "adi {type: UPDATE healthDelta: -1} ";
    play(attack(108, "skillId: 11141" + blow(1, -9)) + "end {id: 108 " + burns + "}",
         "info {id: 108 chessId: 1114 ownerId: 'right' hp: 1000 loc {col: 0 row: 0}}");
    until("skill_tag");
    EXPECT_LE(node("skill_tag").world_box().top(), design_size.height + 0.01f);
    shot("battle_tall_skill");
    until("the burns", [&] { return unit(108).hp() == 988; });
    watch_for(0.3f);
    const auto& numbers = battle().ground().get_hp_node(108).children();
    EXPECT_EQ(numbers.size(), 12);
    for (const auto& number : numbers) EXPECT_LE(number->world_box().top(), design_size.height);
}

// A resize across the line of one pixel a point replaces the battle's pictures in place as it goes on.
TEST_F(Playback, AResizeMidBattleEndsWithThePictureOfABattleWatchedAtTheNewSize) {
    const std::string round =
        attack(3, "skillId: 10241" + blow(101, -8)) + "actions {type: TRANS t {launcher {id: 5}}}";
    // Each time as in a game started at the first size, whose pictures are loaded at its density.
    const auto watched_at = [&](Size before, Size after) {
        pixels(before);
        // After the change of size and before the battle loads, or pictures left from an earlier
        // run at another density would be used again.
        engine::PictureCache::instance().clear();
        // Both runs of a pair have to draw the same random numbers, or their pictures would differ
        // without any fault in the resize.
        seed_randomness(1);
        play(round);
        watch_for(0.6f);
        pixels(after);
        EXPECT_EQ(engine::PictureCache::instance().density(),
                  engine::density_for(after.width / design_size.width));
        watch_for(0.6f);
        return pixels(after).pixels;
    };
    constexpr Size large{1920, 1280};
    // The second run of each pair also calls for its size midway, but the size stays the same, so
    // the two differ only in the resize.
    EXPECT_EQ(watched_at(design_size, large), watched_at(large, large));
    EXPECT_EQ(watched_at(large, design_size), watched_at(design_size, design_size));
}

TEST_F(Playback, NoGlyphIsMadeOnceTheFightingHasBegun) {
    play(attack(3, "skillId: 10241" + blow(101, -8)) + "actions {type: TRANS t {launcher {id: 5}}}");
    const auto glyphs_after_drawing = [] {
        // The list is thrown away; only the drawing matters, since it is what makes glyphs that
        // are still lacking.
        engine::DrawList list;
        list.begin({{}, design_size});
        Director::instance().draw(list);
        return engine::GlyphAtlas::instance().rasterised_count();
    };
    glyphs_after_drawing();
    watch_for(1.5f);
    // The count to hold to, taken after the opening has been drawn. The signs are then awaited in
    // the order the record brings them, the skill first and the cry after it.
    const std::size_t glyphs = glyphs_after_drawing();
    for (const char* sign : {"skill_tag", "speech_bubble"}) {
        until(sign);
        EXPECT_EQ(glyphs_after_drawing(), glyphs) << sign;
    }
}

TEST_F(Playback, SubstitutesStepInAndWaitAgainInAReplay) {
    play(attack(103, blow(1, -400)) + R"(begin {id: 2 adi {healthDelta: -500}}
             candi {id: 7 newPos {col: 0 row: 2} ts: [1, 2, 3] attr: 0 point: 150 adnimationId: 2051}
             candi {id: 107 newPos {col: 1 row: 2} ts: 101 attr: 1 point: 32 adnimationId: 2052})",
         "round {begin {id: 3 adi {healthDelta: -5}}}");
    until("zhtb");
    watch_for(0.3f);
    shot("battle_substitute");
    play_on();
    EXPECT_EQ(unit(7).position(), Vec2(211, 99));
    // Unit 1 loses 400 and gets 150 from substitute 7: 750. Unit 3 is still full when that help
    // comes and cannot go above 1000, so the 5 lost in round two leave 995.
    EXPECT_THAT(hp_by_id(), IsSupersetOf({Pair(1, 750), Pair(2, 1000), Pair(3, 995)}));
    EXPECT_EQ(text("round_label"), "2");
    EXPECT_FALSE(shows("tibu_layer_left_role2_icon") || shows("r_bottom"));
    // Unit 7 has stepped in, so the marker moves on to the next substitute's icon. The replay must
    // put it back on the first, and bring back the right side's row, which had gone with its only
    // substitute.
    EXPECT_EQ(center_of("l_cur_border"), center_of("tibu_layer_left_role3_icon"));

    until("Button_review");
    tap("Button_review");
    wait(1);
    EXPECT_EQ(text("round_label"), "1");
    EXPECT_TRUE(shows("r_bottom/tibu_layer_right_role1_icon"));
    EXPECT_EQ(center_of("l_cur_border"), center_of("tibu_layer_left_role2_icon"));
    EXPECT_EQ(engine::Audio::instance().music(), "");
}

TEST_F(Playback, TheGameRunsFastOnlyWhileABattlePlays) {
    Director& director = Director::instance();
    play("");
    EXPECT_EQ(director.time_scale(), 1.5f);
    tap("Button_speed");
    EXPECT_EQ(director.time_scale(), 2);
    play_on();
    EXPECT_EQ(director.time_scale(), 1);
    EXPECT_FALSE(shows("Button_review")) << "not in the first second";
    until("Button_review");
    tap("Button_review");
    // The replay starts at one and a half again, although the speed button had been tapped before.
    EXPECT_EQ(director.time_scale(), 1.5f);
    show(make<Scene>());
    EXPECT_EQ(director.time_scale(), 1) << "as after a log-out";
}

TEST_F(Playback, AnInterruptedLoadingLeavesNothingBehind) {
    show(ToFightUILoading::scene(record_with("")));
    frame();
    EXPECT_EQ(text("LabelBMFont_loading"), "50%");
    // Takes the place of the loading scene at 50%. The new battle must load and play to its end in
    // spite of the one given up halfway.
    play(attack(1, blow(101, -1)));
    play_on();
}

TEST_F(Playback, TheOpeningBattleCanBeSkipped) {
    // A bare record, not the reply to a fight, is played as the opening battle: it has a skip
    // button, but no names and no speed button.
    show(ToFightUILoading::scene(record_with(attack(1, blow(101, -1)))));
    until("FightUI");
    EXPECT_FALSE(shows("Button_speed") || shows("l_name"));
    // Keeps the battle alive after the skip, as target refers to a unit inside it that is read
    // again below.
    const auto screen = battle().shared_from_this();
    const FightUnit& target = unit(101);
    tap("Button_skip");
    EXPECT_FALSE(shows("Button_skip"));
    // Time enough for the blow to land if the skipped battle were still playing on unseen.
    wait(4);
    EXPECT_EQ(target.hp(), 1000);
    EXPECT_EQ(Director::instance().time_scale(), 1);
    EXPECT_FALSE(shows("WinInfo") || shows("LoseInfo"));
}

TEST_F(Playback, AWrongRecordIsLoggedAndStillPlayedToItsResult) {
    // Each loss of unit 101 is a different power of two, so the sum at the end tells exactly which
    // of the blows were counted.
    play(attack(66, blow(101, -1)) + attack(1, "skillId: 77" + blow(101, -2)) +
             attack(99998, "skillId: 88" + blow(1, -4)) + attack(1, blow(67, -1) + blow(101, -8)) +
             attack(9, blow(101, -16, "adi {animationId: 55 healthDelta: -32}")) + attack(1, blow(9, -5)) +
             attack(1, "") + R"(
             actions {type: BOMB b {launcher {id: 99999} ts {id: 101 adi {healthDelta: -64}}}}
             actions {type: NEWUNIT n {}}
             candi {id: 7 newPos {col: 0 row: 9} ts: 1 attr: 6}
             end {id: 99998 adi {healthDelta: -1}})",
         "info {id: 9 chessId: 44 ownerId: 'left' hp: 0 loc {col: -3 row: 2}}");
    play_on();
    // All of them land, even those of a launcher that does not exist, an unknown skill or an
    // unknown animation. Only a target that does not exist is passed over, and the blow beside it
    // still counts.
    EXPECT_EQ(unit(101).hp(), 1000 - 1 - 2 - 8 - 16 - 32 - 64);
    EXPECT_EQ(unit(1).hp(), 996);
    for (const char* line : {"no unit 66", "unknown skill 77", "tactics skill 88", "no unit 67",
                             "animation 55", "no unit 99999", "size wrong", "row 9", "no this attr type",
                             "hero 44", "column -3", "refer by chess 0 normal attack"}) {
        EXPECT_TRUE(log.take(line)) << line;
    }

    // A record with nothing in it, no armies and no winner, still reaches a result, and it counts
    // as lost.
    watch({});
    play_on();
    EXPECT_TRUE(shows("LoseInfo"));
}

TEST(DamageSplit, PartsAddUpAndNeverTurnAround) {
    for (int delta = -60; delta <= 60; ++delta) {
        // Starts below zero, as a count of hits that makes no sense must still give parts that add
        // up.
        for (int hits = -1; hits <= 12; ++hits) {
            const std::vector<int> parts = split_hp_change(delta, hits, 1000);
            ASSERT_EQ(std::accumulate(parts.begin(), parts.end(), 0), delta) << hits << " hits";
            // No part may be zero or of the other sign, or a number would show nothing or a blow
            // would heal for a moment. A change of 0 is exempt.
            for (const int part : parts)
                ASSERT_TRUE(part * delta > 0 || delta == 0) << delta << " in " << hits;
        }
    }
    const auto about = [](int low, int high) { return AllOf(Ge(low), Le(high)); };
    // A third of 25 is about 8, and a part may vary a little around it. The last takes what is
    // left: after -9 and -7 that is -9.
    EXPECT_THAT(split_hp_change(-25, 3, 100), ElementsAre(about(-9, -7), about(-9, -7), _));
    // Too small to be split over five hits, so it comes as one part.
    EXPECT_THAT(split_hp_change(-5, 5, 100), ElementsAre(-5));
    // The first part, about -100, already exceeds the 50 hp, so the others are left out. With no
    // hp to begin with there is no part at all.
    EXPECT_THAT(split_hp_change(-300, 3, 50), ElementsAre(about(-110, -90))) << "the first part kills";
    EXPECT_THAT(split_hp_change(-300, 3, 0), IsEmpty());
}

TEST(KeyframeActions, StrikesKeepThePictureInPlaceAndEndInItsFirstPose) {
    const auto body = make<Node>();
    // The anchor is near the feet and not in the middle, so stretching or turning the body also
    // moves its box unless the position makes up for it.
    body->set_size({200, 200}).set_anchor({0.5f, 0.1f});
    const bool stopped = false;
    const Rect standing = body->box();

    HitAttack lunge(1, true);
    lunge.step({*body, stopped}, 0.2f);
    EXPECT_NEAR(body->box().left(), standing.left() - 6, 0.01) << "it stretches from the back foot";
    // Far more time than the strike has left, so it runs to its end in one step.
    lunge.step({*body, stopped}, 5);

    TailUpAttack leap(1, false);
    leap.step({*body, stopped}, 0.15f);
    EXPECT_EQ(body->rotation(), -30);
    EXPECT_NEAR((body->position() - Vec2(-80 - 40, 40)).length(), 0, 0.01);
    leap.step({*body, stopped}, 5);
    // Compared with the box from before both strikes, so anything the lunge had left behind would
    // show here too.
    EXPECT_EQ(body->box(), standing);
}

TEST_F(Playback, DialogueLinesThatAreMalformedAreSkipped) {
    std::filesystem::create_directories(profile.path() / "data");
    // The first row is well formed but dropped as the header. Of the others, the empty field, the
    // missing field and the id that is no number each rule out their row. "first,more" is cut at
    // the comma, and the last row counts though no line break ends it.
    engine::write_file_atomically(profile.path() / "data/dialog.csv",
                                  "1,0,x,0,0,x,x,header\r\n1,0,x,0,0,x,x,first,more\r\n1,0,,0,0,x,x,gap\r\n"
                                  "1,0,x,0,0,x,short\r\none,0,x,0,0,x,x,word\r\n1,1,x,1,1001,x,x,last");
    const LoadDialogCsv& dialogs = *LoadDialogCsv::instance();
    EXPECT_THAT(dialogs.get_dialog_befor(1), ElementsAre(Field(&dialog_struct::text, "first")));
    // The 1 in the second column puts a line after the battle, a 0 before it.
    EXPECT_THAT(dialogs.get_dialog_after(1), ElementsAre(Field(&dialog_struct::speaker, 1001)));
    EXPECT_TRUE(log.take("load_csv_dialog error"));
}

}  // namespace
