/*
 * Fills the result layers from the spoils and from FightUI's static hand-over, and ties their
 * buttons to what comes next. Each init adds its layout first, because the lookups after it search
 * that layout. From there control goes back to the running battle for a replay or the exit,
 * straight to a scene of the hub, or into another world boss fight through FightRequest.
 */
#include "Classes/ui/battle/FightResults.h"

#include "Classes/data/TipsMsg.h"
#include "Classes/model/FormationPlaces.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"

namespace {

// Bounds the star animation, not the rows of stars, which have their own limit in star_row.
constexpr int most_stars = 3;
// In the layouts the veil lies below this, and all else above.
constexpr int glory_z = -1;

// The stars' strip has its star at the character "1".
std::string star_row(int stars) {
    constexpr int most_in_a_row = 12;
    // 4 gives "1111" and 15 gives twelve characters. The lower bound matters too: a negative count
    // would turn into a huge string length.
    return std::string(std::clamp(stars, 0, most_in_a_row), '1');
}

}  // namespace

// Needs a layout with both buttons already added. The world boss layer ties its own buttons
// instead.
void FightResultLayer::offer_review_and_continue() {
    Button& review = root().get<Button>("Button_review");
    Button& go_on = root().get<Button>("Button_continue");
    on_tap(review, &FightResultLayer::replay, Feedback::press);
    on_tap(go_on, &FightResultLayer::close, Feedback::press);
    for (Button* const button : {&review, &go_on}) {
        button->set_visible(false).run(act::sequence(act::delay(1), act::show()));
    }
}

// After remove() only the static lookup of the battle follows, so nothing relies on this layer
// still being there. The same holds for close.
void FightResultLayer::replay() {
    remove();
    if (FightUI* const battle = FightUI::running()) battle->replay();
}

void FightResultLayer::close() {
    remove();
    if (FightUI* const battle = FightUI::running()) battle->exit();
}

// ---- Victory

bool WinInfo::init() {
    add_layout(layout);
    offer_review_and_continue();
    const bool in_trial = FightUI::return_to == ReturnTo::trial;
    // Undoes the multiplication by the difficulty: 6 at difficulty 3 gives 2 stars. The test for a
    // positive difficulty keeps the division from dividing by zero.
    const int stars = in_trial && _spoils.difficulty > 0 ? _spoils.star / _spoils.difficulty : _spoils.star;
    _show_stars(stars);

    switch (FightUI::return_to) {
        case ReturnTo::stage: _show_stage_reward(); break;
        case ReturnTo::plunder:
        case ReturnTo::plunder_record:
            show_text(_show_panel("Panel_plunder"), "Label_money", _spoils.money);
            break;
        case ReturnTo::arena:
        case ReturnTo::arena_record:
            show_text(_show_panel("Panel_jingji"), "Label_ranking", _spoils.rank);
            break;
        case ReturnTo::trial: _show_trial_reward(stars); break;
        // check_out opens WorldBossResultLayer for this kind, so there is no panel to fill.
        case ReturnTo::world_boss: break;
    }
    return true;
}

Node& WinInfo::_show_panel(std::string_view name) {
    return root().get(name).set_visible(true);
}

void WinInfo::_show_stars(int stars) {
    Armature& banner = play_armature(root(), "SL01", screen_center, glory_z);
    play_armature(banner, "SL03", {}, -1);
    // 2 plays "XX02". Zero or more than three shows the banner without stars.
    if (stars >= 1 && stars <= most_stars) {
        play_armature(root(), "SL02", screen_center, glory_z).play(concat("XX0", stars));
    }
}

// A level gained takes the place of the usual reward: Panel_up then shows the new level and its
// formation places, and money and experience are not shown.
void WinInfo::_show_stage_reward() {
    const Player& player = *Player::instance();
    if (!player.main_chess_levelled) {
        const Node& panel = _show_panel("Panel_exp");
        show_text(panel, "Label_money", _spoils.money);
        show_text(panel, "Label_exp", _spoils.xp);
        return;
    }
    constexpr int above_panels = 10;
    root().get<Image>("title").set_picture("fight_shengji.png");
    play_armature(root(), "SJTX", screen_center, above_panels);
    const Node& panel = _show_panel("Panel_up");
    show_text(panel, "Label_level", player.level());
    show_text(panel, "Label_tactics", formation_places_at(player.level()));
}

// The first row has the plain stars, the second the stars times the difficulty: 2 stars at
// difficulty 3 give "11" and "111111".
void WinInfo::_show_trial_reward(int stars) {
    const Node& panel = _show_panel("Panel_star");
    show_text(panel, "Label_number", _spoils.difficulty);
    panel.get<DigitLabel>("AtlasLabel_star1").set_text(star_row(stars));
    panel.get<DigitLabel>("AtlasLabel_star2").set_text(star_row(_spoils.star));
}

// ---- Defeat

bool LoseInfo::init() {
    Widget& root = add_layout(layout);
    play_armature(root, "SB", screen_center, glory_z);
    offer_review_and_continue();
    on_tap(root.get<Button>("Button_recut"), &LoseInfo::recruit, Feedback::press);
    on_tap(root.get<Button>("Button_enhance"), &LoseInfo::strenthen, Feedback::press);
    return true;
}

void LoseInfo::recruit() {
    remove();
    Director::instance().replace_scene(MainUI::scene_recruit());
}

void LoseInfo::strenthen() {
    Director::instance().replace_scene(MainUI::scene_strenthen());
}

// ---- The world boss

bool WorldBossResultLayer::init() {
    Widget& root = add_layout(layout);
    on_tap(root.get<Button>("Button_fight"), &WorldBossResultLayer::continue_btn_click, Feedback::press);
    on_tap(root.get<Button>("Button_close"), &WorldBossResultLayer::close, Feedback::press);
    const Node& panel = root.get("Panel_hurt");
    show_text(panel, "Label_hurt_now", _dps);
    show_text(panel, "Label_dekaron_number", Player::instance()->world_boss_times);
    return true;
}

// Without a fight left or without the activity, a tip is shown and nothing is sent. The activity's
// name travels as the opponent's name, which the next battle writes on the right.
void WorldBossResultLayer::continue_btn_click() {
    const Player& player = *Player::instance();
    const auto activity = player.get_activity(activity_id::world_boss);
    if (player.world_boss_times <= 0 || !activity)
        return TipsMsg::instance()->show(tip::no_world_boss_fights);
    client_game::JoinActivity request;
    request.set_id(activity->id);
    _next_fight.send({ReturnTo::world_boss, activity->meta->name}, GameCommand::join_activity, request);
}
