// Holds the tables to what the client and the sandbox take for granted, and to each other.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "tests/content/Content.h"

namespace {

using client_game::MetaData;
using testing::AnyOf;
using testing::HasSubstr;

// The values are those of the type column: potion, fixed_box, formula and xp_book continue from
// material as 8, 9, 10 and 11. The numbers skipped here are rejected by the default branch of the
// item test.
enum ItemType { soul, equipment, gem, random_box = 4, material = 7, potion, fixed_box, formula, xp_book };

// A hero's soul is the item with this much added to the hero's id: hero 1001 has soul 1001001.
constexpr int soul_offset = 1'000'000;
constexpr int max_level = 100;

const MetaData& all() {
    return tables().all();
}
auto within(int low, int high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}
auto an_attribute() {
    return AnyOf(0, 1, 2, 4, 5, 6);
}

// An unknown item gives -1, which equals no ItemType, so comparing the result with a type checks
// that the item exists as well.
int type_of(int item_id) {
    const auto* item = tables().item(item_id);
    return item ? item->type() : -1;
}

// Asks for exactly one row, so a duplicated id counts as a failure just like an absent one.
bool has_animation(int id) {
    return std::ranges::count(all().animation(), id, &MetaData::Animation::id) == 1;
}

template <class Rows>
void expect_unique_ids(const Rows& rows) {
    std::set<int> ids;
    for (const auto& row : rows)
        EXPECT_TRUE(ids.insert(row.id()).second) << row.GetTypeName() << " " << row.id();
}

// Every item that some table hands out, with its count.
std::vector<std::pair<int, int>> awards() {
    std::vector<std::pair<int, int>> result;
    for (const auto& stage : all().pvescene()) {
        for (const int item : stage.rewardshit()) result.emplace_back(item, 1);
    }
    for (const auto& quest : all().quest()) result.emplace_back(quest.itemid(), quest.num());
    for (const auto& day : all().signinrewards()) {
        for (const auto& gift : day.i()) result.emplace_back(gift.itemid(), gift.n());
    }
    for (const auto& floor : all().rankscene()) {
        result.insert(result.end(), {{floor.itemid1(), floor.itemnum1()},
                                     {floor.itemid2(), floor.itemnum2()},
                                     {floor.itemid3(), floor.itemnum3()}});
    }
    for (const auto& item : all().item()) {
        // A fixed box holds four pairs of item and count in its eight values. The type stands in
        // the loop condition, so other items add nothing.
        for (int i = 0; item.type() == fixed_box && i < 8; i += 2)
            result.emplace_back(item.vs(i), item.vs(i + 1));
    }
    // Drops slots that are empty in both halves. An item with a count of 0 stays in the list, and
    // so fails the count check of the test that reads it.
    std::erase(result, std::pair(0, 0));
    return result;
}

// Quests and tactics are not in this list, because their rows repeat an id for each level.
TEST(Tables, AreWholeAndNameNoIdTwice) {
    EXPECT_TRUE(all().IsInitialized()) << all().InitializationErrorString();
    expect_unique_ids(all().chess());
    expect_unique_ids(all().item());
    expect_unique_ids(all().pvescene());
    expect_unique_ids(all().activeskill());
    expect_unique_ids(all().actionview());
    expect_unique_ids(all().activities());
}

TEST(Tables, HeroesCanBeShownRankedUpAndTaught) {
    for (const int leader : {1900, 1901, 1902, 1903}) EXPECT_TRUE(tables().chess(leader));
    // Both bounds belong to the range.
    const auto count_of = [](int low, int high) {
        return std::ranges::count_if(all().chess(),
                                     [&](const auto& hero) { return hero.id() >= low && hero.id() <= high; });
    };
    EXPECT_GE(count_of(1001, 1100), 24) << "heroes";
    EXPECT_GE(count_of(1101, 1128), 8) << "monsters";
    for (const auto& hero : all().chess()) {
        SCOPED_TRACE(hero.name());
        EXPECT_THAT(hero.id(), AnyOf(within(1001, 1128), within(1900, 1903)));
        EXPECT_EQ(hero.faceid(), hero.id());
        EXPECT_EQ(hero.bodyid(), hero.id());
        // Since the limit is at most 4, this also keeps the starting quality within 0 to 4.
        EXPECT_THAT(hero.qualitybegin(), within(0, hero.qualitylimit()));
        EXPECT_LE(hero.qualitylimit(), 4);
        EXPECT_THAT(hero.attacktype(), within(0, 2));
        EXPECT_EQ(hero.rankupsoul_size(), 5);
        EXPECT_EQ(type_of(soul_offset + hero.id()), soul);
        EXPECT_TRUE(tables().action_view(hero.normalattackdisplayid()));
        EXPECT_EQ(hero.has_transchesspicid(), !hero.transtext().empty());
        EXPECT_TRUE(!hero.has_transtochessid() || tables().chess(hero.transtochessid()));

        // The ranks of a skill have consecutive ids, and an upgrade item of 0 marks the last one.
        // If a hero starts at 500 and 502 has no upgrade item, then 500 to 502 must exist and 503
        // must not. The ASSERT also ends the loop when a chain breaks off before its last rank.
        for (int id = hero.powerfulskillid();; ++id) {
            const auto* skill = tables().active_skill(id);
            ASSERT_TRUE(skill) << id;
            EXPECT_THAT(skill->des(), HasSubstr("#"));
            EXPECT_THAT(skill->quality(), within(0, 4));
            EXPECT_TRUE(tables().action_view(skill->displayid()));
            if (skill->upgradeitemid() == 0) {
                EXPECT_FALSE(tables().active_skill(id + 1));
                break;
            }
            EXPECT_EQ(type_of(skill->upgradeitemid()), material);
        }
    }
}

TEST(Tables, BondsNameRealHeroesAndEquipment) {
    for (const auto& bond : all().chessconnection()) {
        EXPECT_TRUE(tables().chess(bond.id())) << bond.name();
        EXPECT_GT(bond.chessids_size(), 0) << bond.name();
    }
    for (const auto& bond : all().chessequip()) {
        EXPECT_TRUE(tables().chess(bond.chessid())) << bond.name();
        EXPECT_EQ(type_of(bond.itemid()), equipment) << bond.name();
    }
}

TEST(Tables, DisplaysAndTacticsHaveTheirAnimations) {
    for (const auto& view : all().actionview()) {
        SCOPED_TRACE(view.id());
        EXPECT_THAT(view.launcheractiontype(), AnyOf(1, 2, 3, 11, 12));
        // A missile goes with launcher type 12 and with no other, so each of the two implies the
        // other.
        EXPECT_EQ(view.bulletid() != 0, view.launcheractiontype() == 12);
        EXPECT_GE(view.hpsplittimes(), 1);
        EXPECT_TRUE(has_animation(view.ontargetanimationid()));
        for (const int id : {view.preattackanimationid(), view.attackanimationid()}) {
            // These two animations are optional, with 0 for none, while the one on the target is
            // required.
            EXPECT_TRUE(id == 0 || has_animation(id)) << id;
        }
    }
    for (const auto& animation : all().animation()) {
        // An effect's layers are tagged with their numbers, beside the unit's hp bar and speech bubble.
        for (const int layer : {animation.up(), animation.dn()})
            EXPECT_THAT(layer, testing::Not(AnyOf(1000, 1320)));
    }
    // Eight tactics with 80 levels make 640 rows. Together with the lookups below, which find
    // every pair of id and level, the exact count leaves no room for duplicates or strays.
    EXPECT_EQ(all().tactics_size(), 8 * 80);
    for (int id = 10; id <= 17; ++id) {
        for (int level = 1; level <= 80; ++level)
            ASSERT_TRUE(tables().tactics(id, level)) << id << " " << level;
        const auto* skill = tables().tactics_skill(id);
        // Each tactic id must be found both as a tactic's skill and as an active skill. The ASSERT
        // stops before the pointer is read if either is absent.
        ASSERT_TRUE(skill && tables().active_skill(id)) << id;
        EXPECT_TRUE(has_animation(skill->fireanimationid()) && has_animation(skill->ontargetanimationid()))
            << id;
    }
}

// Checks the type along with the existence, as an id that moved to another kind of item would be
// just as wrong for the code that uses it.
TEST(Tables, TheItemsThatTheCodeNamesExist) {
    const std::map<int, std::vector<int>> ids_by_type = {
        {material, {1, 2, 8, 70009, 70010, 70012, 70018}},
        {potion, {80101, 80201}},
        {xp_book, {80001}},
        {random_box, {30160, 30170, 30171, 30172, 30180}},
        {fixed_box, {33001, 33002, 33003, 33004, 33005, 33006, 33007, 33008, 33009, 33010, 33100}},
    };
    for (const auto& [type, ids] : ids_by_type) {
        for (const int id : ids) EXPECT_EQ(type_of(id), type) << id;
    }
    // Exactly one book may exist, so the id in the list above is the only item of its type.
    EXPECT_EQ(std::ranges::count(all().item(), xp_book, &MetaData::Item::type), 1);
}

TEST(Tables, ItemValuesSuitTheirType) {
    std::set<std::pair<int, int>> slots_and_qualities;
    for (const auto& item : all().item()) {
        SCOPED_TRACE(item.name());
        // An ASSERT, because the cases below read the values by index up to 5.
        ASSERT_EQ(item.vs_size(), 8);
        EXPECT_THAT(item.quality(), within(0, 4));
        // Ids that leave 401 when divided by 4000 are barred, for example 80401. Souls are exempt.
        EXPECT_TRUE(item.type() == soul || item.id() % 4000 != 401) << "it would be taken for an activity";
        switch (item.type()) {
            case soul: EXPECT_TRUE(tables().chess(item.id() - soul_offset)); break;
            case equipment:
                // Collects the pairs of slot and quality, to be counted after the loop.
                slots_and_qualities.emplace(item.vs(0), item.quality());
                EXPECT_THAT(item.vs(0), within(0, 3));
                EXPECT_THAT(item.vs(3), AnyOf(0, 3));
                // The two values must be at least 5 apart, and by a multiple of 5: 10 and 30 pass,
                // 10 and 12 don't.
                EXPECT_THAT(item.vs(4), within(1, item.vs(5) - 5));
                EXPECT_EQ((item.vs(5) - item.vs(4)) % 5, 0);
                break;
            case gem:
                EXPECT_THAT(item.vs(0), an_attribute());
                // A gem may point to another gem, and then needs a positive number in the next
                // value; 0 means that it points to none.
                EXPECT_TRUE(item.vs(2) == 0 || (type_of(item.vs(2)) == gem && item.vs(3) > 0));
                break;
            case random_box:
                EXPECT_TRUE(item.vs(2) == 0 || tables().item(item.vs(2)));
                // The box names a type and a lowest and highest quality. At least one item has to
                // match all three, or there would be nothing to draw.
                EXPECT_TRUE(std::ranges::any_of(all().item(), [&](const auto& prize) {
                    return prize.type() == item.vs(0) && prize.quality() >= item.vs(1) &&
                           prize.quality() <= item.vs(3);
                }));
                break;
            case formula: EXPECT_EQ(type_of(item.vs(0)), equipment); break;
            default:
                EXPECT_THAT(item.type(), AnyOf(material, potion, fixed_box, xp_book)) << "no screen shows it";
        }
    }
    // The set ignores repeats, so 20 entries mean that each of the four slots has equipment in
    // each of the five qualities.
    EXPECT_EQ(slots_and_qualities.size(), 4 * 5);
}

TEST(Tables, AwardsExistAndEveryMonsterCanBeTamed) {
    std::set<int> awarded;
    for (const auto& [item, count] : awards()) {
        EXPECT_TRUE(tables().item(item)) << item;
        EXPECT_GT(count, 0) << item;
        awarded.insert(item);
    }
    // The collection book lists the monsters too, and recruiting does not offer them.
    for (const auto& hero : all().chess()) {
        // Applies to ids from 1101 up to 1899. Monster 1101, for instance, needs item 1001101
        // among the awards, while heroes below and leaders above are exempt.
        EXPECT_TRUE(hero.id() < 1101 || hero.id() >= 1900 || awarded.contains(soul_offset + hero.id()))
            << hero.name();
    }
}

TEST(Tables, FacesItemsSkillsAndActivitiesKeepTheirPictureNumbersApart) {
    std::map<int, std::string> owners;
    const auto claim = [&](int number, const std::string& kind) {
        // The first claim on a number stays in the map, and later ones must be of the same kind.
        // If an item took 5, another item may share it, but a skill with 5 finds "item" there and
        // fails.
        EXPECT_EQ(owners.try_emplace(number, kind).first->second, kind) << number;
    };
    for (const auto& hero : all().chess()) claim(hero.faceid(), "face");
    // Souls claim as faces, since they carry the number of their hero's face.
    for (const auto& item : all().item()) claim(item.icon(), item.type() == soul ? "face" : "item");
    for (const auto& skill : all().activeskill()) claim(skill.iconid(), "skill");
    for (const auto& skill : all().passiveskill()) claim(skill.iconid(), "skill");
    for (const auto& tactic : all().tactics()) claim(tactic.skillicon(), "skill");
    for (const auto& activity : all().activities()) claim(activity.icon(), "activity");
}

// Plays the stages once in order, carrying level and xp along, and holds each stage's recommended
// level against the level reached by then.
TEST(Tables, TheCampaignIsOneChainAndWinningItOnceKeepsALeaderUpToLevel) {
    ASSERT_EQ(all().pvescene_size(), 60);
    int level = 1;
    int xp = 0;
    for (int n = 0; n < 60; ++n) {
        const auto* stage = tables().stage(1001 + n);
        ASSERT_TRUE(stage) << n;
        SCOPED_TRACE(stage->name());
        // Integer division groups the stages by ten: stages 1001 to 1010 have bigid 1, and 1011
        // begins bigid 2.
        EXPECT_EQ(stage->bigid(), 1 + n / 10);
        EXPECT_EQ(stage->previd(), n == 0 ? 0 : stage->id() - 1);
        EXPECT_EQ(stage->nextid(), n == 59 ? 0 : stage->id() + 1);
        EXPECT_THAT(stage->type(), within(0, 2));
        EXPECT_THAT(stage->bgpic(), within(1, 10));
        EXPECT_EQ(stage->rewardshit_size(), 3);
        EXPECT_GE(stage->timeslimit(), 5);
        EXPECT_TRUE(tables().chess(stage->icon()));

        // Checked before this stage's xp is added, so it is the level at which the leader enters.
        // With a recommended level of 10 it may be 9 to 14.
        EXPECT_THAT(level, within(stage->recommendlv() - 1, stage->recommendlv() + 4));
        // One win may bring several levels, and the rest carries over. With limits of 100 and 150
        // for levels 1 and 2, a total of 290 xp leads to level 3 with 40 left.
        for (xp += stage->xp(); xp >= all().xplimit(level); ++level) xp -= all().xplimit(level);
    }
}

TEST(Tables, TheTrialHasThreeEqualRoadsWithAGiftOnEveryFifthFloor) {
    // The three roads share one table, so a third of its rows is the length of each.
    const int floors = all().rankscene_size() / 3;
    EXPECT_GE(floors, 5);
    for (const auto& floor : all().rankscene()) {
        EXPECT_THAT(floor.difficult(), within(1, 3)) << floor.id();
        // A floor's id is its difficulty times 10000 plus its number: 20005 is the fifth floor of
        // the second road. With two longer roads and a short one, the numbers beyond the average
        // length fail here.
        EXPECT_THAT(floor.id() - floor.difficult() * 10000, within(1, floors))
            << "the roads differ in length";
    }
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (int n = 1; n <= floors; ++n) {
            const auto* floor = tables().trial(difficulty * 10000 + n);
            ASSERT_TRUE(floor) << difficulty << " " << n;
            EXPECT_EQ(floor->difficult(), difficulty);
            // The comparison works both ways: floors 5, 10 and so on must have a gift, and the
            // others must have none.
            EXPECT_EQ(floor->itemid1() != 0, n % 5 == 0) << floor->id();
            EXPECT_TRUE(tables().chess(floor->icon()));
        }
    }
}

TEST(Tables, EveryLevelHasItsRows) {
    // The rows are indexed by level itself, so a row for level 0 is needed too, which makes 101.
    EXPECT_EQ(all().xplimit_size(), max_level + 1);
    EXPECT_EQ(all().tacticsupgradeitemnum_size(), max_level + 1);
    for (int level = 1; level <= max_level; ++level) {
        for (int quality = 0; quality <= 4; ++quality) EXPECT_TRUE(tables().enhancement(quality, level));
        // Pairs each training slot with the attribute that it must raise, the same at every level.
        for (const auto& [slot, attribute] : {std::pair{0, 0}, {1, 1}, {2, 6}, {3, 2}}) {
            const auto* training = tables().training(slot, level);
            ASSERT_TRUE(training);
            EXPECT_EQ(training->attr(), attribute);
            EXPECT_GT(training->v(), 0);
            EXPECT_TRUE(tables().item(training->itemid()));
        }
    }
}

TEST(Tables, ActivitiesQuestsAndAllowancesAreComplete) {
    // An ASSERT, because the next check reads through the pointer for 401.
    for (const int id : {101, 401, 501, 701, 801, 901, 902, 903}) ASSERT_TRUE(tables().activity(id)) << id;
    EXPECT_EQ(type_of(tables().activity(401)->v3()), potion);
    EXPECT_EQ(all().signinrewards_size(), 9);
    for (const auto& activity : all().activities()) {
        if (activity.type() != 0) continue;
        // A window of 0 to 0 never closes, and would keep the whole activity open.
        const auto minutes = [](int hour, int minute) { return hour * 60 + minute; };
        // Times are compared as minutes since midnight, so 12:30 is 750. A window can't run past
        // midnight: 23:00 to 1:00 would be 1380 against 60 and fail.
        EXPECT_LT(minutes(activity.beginhour1(), activity.beginminutes1()),
                  minutes(activity.endhour1(), activity.endminutes1()))
            << activity.name();
        EXPECT_LT(minutes(activity.beginhour2(), activity.beginminutes2()),
                  minutes(activity.endhour2(), activity.endminutes2()))
            << activity.name();
    }

    EXPECT_TRUE(tables().quest(101, 1));
    for (const auto& quest : all().quest()) {
        const auto* before = tables().quest(quest.id(), quest.lv() - 1);
        // Levels of a quest must follow each other without a gap and with rising goals. A row for
        // level 3 needs one for level 2 with a smaller value, while level 1 needs nothing before
        // it.
        EXPECT_TRUE(quest.lv() == 1 || (before && before->value() < quest.value())) << quest.des();
    }

    // Seven functions for each VIP level from 0 to 10 make 77 rows.
    EXPECT_EQ(all().functimes_size(), 7 * 11);
    for (int vip = 0; vip <= 10; ++vip) {
        const auto allowance = [&](int function) { return tables().allowance(function, vip); };
        EXPECT_EQ(allowance(4), allowance(5));
        // Function 5 is covered by its equality with 4 above; 3 is not required to be positive.
        for (const int function : {0, 1, 2, 4, 6}) EXPECT_GT(allowance(function), 0);
    }
}

}  // namespace
