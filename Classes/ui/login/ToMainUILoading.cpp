/*
 * Loads the hub's pictures, armatures and layouts ahead of time and then switches to the hub. Each
 * frame works through one entry of the stages table and moves the bar one step, so that the screen
 * is redrawn between them. The last entry starts the hub instead of another step.
 */
#include "Classes/ui/login/ToMainUILoading.h"

#include "Classes/net/NetEngine.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/backend/Memory.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Layouts.h"

namespace {

// Added to the percentage shown, so a bar at 17 goes on to 34. The last stage adds no step, as the
// scene changes then.
constexpr int percent_per_stage = 17;

// A stage's size decides how long its frame takes, so a large addition is better spread over
// several stages.
struct Stage {
    std::vector<std::string_view> sheets;                     // in "ui/"
    std::vector<std::pair<std::string_view, int>> armatures;  // with the number of a sheet
    std::vector<std::string_view> layouts;                    // in "scene/main_ui/"
};

// clang-format off
const std::array<Stage, 7> stages{{
    {.sheets = {"UI_chess", "skill", "item"},
     .armatures = {{"GKAJ03", 0}, {"qhdl", 0}, {"qhdl", 1}, {"FBSJ", 0}, {"ZJ", 0}, {"ZJ1", 0}, {"HJ01", 0},
                   {"HJ02", 0}, {"YDSZ", 0}, {"qhzz", 0}, {"BSHC", 0}, {"XL01", 0}, {"XL02", 0}, {"SJ", 0},
                   {"LQTX", 0}, {"JNSJ", 0}, {"XJT", 0}, {"XIULIANTX", 0}}},
    {.sheets = {"face", "yindao", "level", "level1", "level2", "ui_main"},
     .armatures = {{"XH", 0}, {"XLDH", 0}, {"GKTX", 0}, {"BXTX", 0}}},
    {.layouts = {"bag_list", "box_loot", "equip_change", "chess_list", "chess_equip", "achievement",
                 "gold_notice", "chess_book", "activity", "activity1", "activity2", "activity3", "activity3-1",
                 "activity3-2", "activity4", "activity4-1", "activity5", "activity6", "activity7", "box"}},
    {.layouts = {"equip_list", "equip_enhance", "equip_insert", "fight_prepare", "pve_loot_equip",
                 "pve_loot_equip2", "pve_loot_material", "mail", "chess_up", "first_recharge", "recharge",
                 "get_exp", "equip_book", "lisence"}},
    {.layouts = {"social_plunder", "arena", "chat", "chess_fate", "enemy_tactics", "fairy_up", "recruit_chess",
                 "recruit_soul", "recruit_ten", "ronglian", "plunder_list"}},
    {.layouts = {"reconnect", "gem_synthesis", "plunder", "social_arena", "team", "treasure_box",
                 "notice_sodier", "fight_sweep", "guild_join", "guild_home", "guild_create", "guild_chat"}},
    {.layouts = {"pve_list", "recruit", "tactics_arrangement", "gm", "gift_bag", "vip_des"}},
}};
// clang-format on

void load(const Stage& stage) {
    for (const std::string_view name : stage.sheets)
        engine::PictureCache::instance().load_sheet(concat("ui/", name, ".plist"));
    // One armature may use several sheets, each with an entry of its own: "qhdl" is loaded with
    // sheet 0 and again with sheet 1.
    for (const auto& [name, sheet] : stage.armatures) load_armature(name, sheet);
    for (const std::string_view name : stage.layouts)
        engine::Layouts::instance().preload(concat("scene/main_ui/", name, ".ExportJson"));
}

}  // namespace

void ToMainUILoading::update(float) {
    // The game link is open by now, so it has to be served during the loading, too.
    NetEngine::instance()->update();
    load(stages[_stage]);
    // The index is raised before the test: after stage 0 it is 1 and the bar moves, after stage 6
    // it is 7 and the loading ends.
    if (++_stage < stages.size()) return _update();
    // Stops further calls, which would read past the end of the table.
    schedule_update(false);
    Director::instance().replace_scene(MainUI::scene());
    // Once the hub is up, much of what the loading and the hub's building used lies free.
    Director::instance().post(engine::release_free_memory);
}

void ToMainUILoading::_update() {
    // Continues from what the bar reports, so no count of its own is kept here.
    const int next = percent() + percent_per_stage;
    engine::log::debug("Per:", next);
    show_percent(next);
}
