// Every icon, effect, background and sound that the tables or the battle screens name is there, and every
// effect ends as the screens expect: they never take a finished one off the stage.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Shared/GameIds.h"
#include "tests/content/Content.h"

namespace {

using nlohmann::json;

// The effects that a unit wears until the record takes them off.
const std::set<int> statuses = {2061, 2062, 2063, 2064, 2065, 2066};
// A fallen unit leaves the stage after this long, and its death effect with it.
constexpr double longest_death = 1.5;

// The plist and ExportJson files are baked as JSON. A file that is absent or malformed makes parse
// throw, which fails the test that asked for it.
json read(const std::string& file) {
    return json::parse(std::ifstream(baked_asset(file)));
}

void expect_file(const std::string& file) {
    EXPECT_TRUE(std::filesystem::exists(baked_asset(file))) << file;
}

json animations_of(const std::string& armature) {
    return read("fight/" + armature + ".ExportJson").at("animations");
}

// The last key that sets an opacity decides. With opacity 255 at 0 and 0 at 0.8, a bone has faded
// by 1.0; a further key of 255 at 0.9 would make it visible again. A bone without opacity keys
// never fades.
bool has_faded_by(const json& bone, double time) {
    bool faded = false;
    for (const json& key : bone.value("keys", json::array())) {
        if (key.contains("opacity")) faded = key["opacity"] == 0 && key["t"] <= time;
    }
    return faded;
}

// Nothing may be left to see at the end: each bone with a picture must have faded itself or hang
// from a hidden parent. Hidden names are gathered in a single pass, so a parent must be listed
// before its children to hide them.
bool ends_blank(const json& animation) {
    std::set<std::string> hidden;
    for (const json& bone : animation.at("bones")) {
        if (has_faded_by(bone, animation.at("duration")) || hidden.contains(bone.value("parent", "")))
            hidden.insert(bone.at("name").get<std::string>());
        else if (bone.contains("picture"))
            return false;
    }
    return true;
}

enum class Ending { blank, held, loops };

// Judges the first animation of the armature. The loop flag is read first, because a looping
// effect has no last frame to be blank or held.
Ending ending_of(const std::string& armature) {
    const json animation = animations_of(armature).at(0);
    if (animation.at("loop")) return Ending::loops;
    return ends_blank(animation) ? Ending::blank : Ending::held;
}

TEST(BattleArt, EveryItemSkillTacticAndActivityHasItsIcon) {
    const auto expect_icon = [](const json& sheet, int icon) {
        EXPECT_TRUE(sheet.at("frames").contains(std::to_string(icon) + ".png")) << icon;
    };
    const json items = read("ui/item.plist");
    const json skills = read("ui/skill.plist");
    const json faces = read("ui/face.plist");
    const auto& all = tables().all();
    // A soul shows the face of its hero, so its icon is sought in the face sheet and not among the
    // items.
    for (const auto& item : all.item()) expect_icon(item_id::is_soul(item.id()) ? faces : items, item.icon());
    for (const auto& activity : all.activities()) expect_icon(items, activity.icon());
    for (const auto& skill : all.activeskill()) expect_icon(skills, skill.iconid());
    for (const auto& tactic : all.tactics()) expect_icon(skills, tactic.skillicon());
}

TEST(BattleArt, StatusesLoopAndOtherEffectsEndBlank) {
    for (const auto& row : tables().all().animation()) {
        for (const int layer : {row.up(), row.dn()}) {
            // A row may use just one of its two layers; 0 stands for none.
            if (layer == 0) continue;
            const Ending expected = statuses.contains(layer) ? Ending::loops : Ending::blank;
            EXPECT_EQ(ending_of(std::to_string(layer)), expected) << layer;
        }
        if (row.soundid() != 0) expect_file("sounds/" + std::to_string(row.soundid()) + ".ogg");
    }
}

TEST(BattleArt, MissilesLoopAndDeathsFadeBeforeTheUnitLeaves) {
    for (const auto& view : tables().all().actionview()) {
        if (view.bulletid() == 0) continue;
        EXPECT_EQ(ending_of(std::to_string(view.bulletid())), Ending::loops) << view.bulletid();
    }
    // Heroes may share a death effect, and the set has each one read and reported once.
    std::set<std::string> deaths;
    for (const auto& hero : tables().all().chess()) deaths.insert(std::to_string(hero.deadanimationid()));
    for (const std::string& death : deaths) {
        EXPECT_EQ(ending_of(death), Ending::blank) << death;
        // A longer effect would be cut off when the unit is taken away.
        EXPECT_LE(animations_of(death).at(0).at("duration"), longest_death) << death;
    }
}

TEST(BattleArt, TheScreensOwnEffectsEndBlankAndItsResultBannersStay) {
    // These run once and must leave nothing behind, whereas the banners below have to stay visible
    // on their last frame.
    for (const char* name : {"qjcj", "zhtb", "MZ", "TXL", "BSTX", "BSTX2", "SJTX"})
        EXPECT_EQ(ending_of(name), Ending::blank) << name;
    for (const char* name : {"SL01", "SL02", "SB"}) EXPECT_EQ(ending_of(name), Ending::held) << name;
    EXPECT_EQ(ending_of("SL03"), Ending::loops);

    std::vector<std::string> star_counts;
    for (const json& animation : animations_of("SL02")) star_counts.push_back(animation.at("name"));
    // Compares order as well as names, so a swapped or additional animation fails too.
    EXPECT_EQ(star_counts, (std::vector<std::string>{"XX01", "XX02", "XX03"}));
}

TEST(BattleArt, EveryStageHasItsBackgroundAndBattlesTheirMusic) {
    for (const auto& stage : tables().all().pvescene())
        expect_file("ui/fighting_bg/" + std::to_string(stage.bgpic()) + ".jpg");
    // Declared as std::string because two literals can't be joined with a plus.
    for (const std::string music : {"ZD01", "ZD02", "SHENGLI", "SHIBAI"})
        expect_file("sounds/" + music + ".ogg");
}

}  // namespace
