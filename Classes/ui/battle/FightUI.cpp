/*
 * Builds the battle screen from a record and stages its beginning, its buttons and its end. init
 * prepares the panels, the players and the ground, then the entrance leads, past a dialogue if
 * there is one, to the repeating "tick" timer that drives the playback. The end runs through
 * _dialog_after and check_out to a result layer, whose buttons come back to replay or exit. Record
 * and occasion are constant, so a replay resets the cursor and the ground and plays the same data
 * again. The speed is the director's and thus shared with the whole game, which is why onExit puts
 * it back.
 */
#include "Classes/ui/battle/FightUI.h"

#include <cstdlib>
#include <set>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/ui/battle/Dialog.h"
#include "Classes/ui/battle/FightAssets.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/StoryLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/backend/Audio.h"
#include "Engine/backend/Memory.h"
#include "Engine/scene/PictureCache.h"

namespace {

constexpr float normal_speed = 1.5f;
constexpr float fast_speed = 2;
// Every playback splits its damage numbers the same way.
constexpr unsigned split_seed = 100;

// This tag marks an action, the next two mark nodes.
constexpr int shake_tag = 1;
constexpr int color_layer_tag = 3000;
constexpr int tactics_name_tag = 4000;

namespace z {
// color_layer comes out as -99, just above the background, and numbers as 101, level with
// tactics_name. The values order siblings only: the background hangs on the screen itself, the
// commanders and numbers on root().
enum : int { background = -100, color_layer, commander = 100, numbers, tactics_name = 101, popup = 200 };
}

}  // namespace

std::string FightUI::background_picture(int number) {
    return concat("ui/fighting_bg/", number, ".jpg");
}

std::string FightUI::tactics_name_picture(int icon_id) {
    return concat("ui/tactics/skill", icon_id, ".png");
}

bool FightUI::init() {
    TipsMsg::instance()->set_host_layer(*this);
    engine::Audio::instance().play_music(lrand48() % 2 == 1 ? SOUND_BG1 : SOUND_BG2);

    Widget& root = add_layout("scene/fight/fight.ExportJson");
    _left.emplace(root, true);
    _right.emplace(root, false);
    _round_label = &root.get<DigitLabel>("round_label");
    _skip_button = &root.get<Button>("Button_skip");
    // Has to be found before _init_ground, which reaches _set_speed and changes this button's
    // picture.
    _speed_button = &root.get<Button>("Button_speed");
    on_tap(*_skip_button, &FightUI::skip_btn_click, Feedback::press);
    on_tap(*_speed_button, &FightUI::time_scale_btn_click, Feedback::press);
    _skip_button->set_visible(_occasion.opening);
    _speed_button->set_visible(!_occasion.opening);

    _add_background();
    _show_players();
    _init_ground();
    // Reads the units on the ground, so it has to follow _init_ground.
    _rehearse_lettering();
    _entrance();
    schedule_update();
    return true;
}

// While the screen is off the stage, _set_speed merely remembers the speed. This applies what init
// chose.
void FightUI::onEnter() {
    _set_speed(_time_scale);
}

void FightUI::onExit() {
    // The scale would otherwise outlast the battle and speed up the scenes after it.
    Director::instance().set_time_scale(1);
    fight_assets::unload();
    CommFunction::removeChessTextures();
    CommFunction::removeChessMoveTextures();
    CommFunction::removeTacticsTextures();
    engine::PictureCache::instance().drop(background_picture(_occasion.background));
    // What the battle held sharper, about a hundred megabytes of textures in blocks below the size that is
    // mapped apart, lies free once its scene and its last frame have gone, beneath what the hub has made
    // since: the heap keeps it resident until the next battle, unless it is handed back.
    Director::instance().post(engine::release_free_memory);
}

// Keeps the network served during the battle. It depends on schedule_update in init.
void FightUI::update(float) {
    NetEngine::instance()->update();
}

// ---- Setting the stage

void FightUI::_add_background() {
    const engine::Picture picture =
        engine::PictureCache::instance().get(background_picture(_occasion.background));
    // Mirror images lie all around, so that a shake bares no edge.
    for (const int across : {-1, 0, 1}) {
        for (const int up : {-1, 0, 1}) {
            // The middle tile stays as it is, the one at {1, 0} is flipped across, the one at {1,
            // 1} both ways, so neighbours meet at matching edges.
            Image& tile = add<Image>(picture).set_flip({across != 0, up != 0});
            tile.set_size(design_size)
                .set_anchor({})
                .set_position(design_size.at({across, up}))
                .set_z(z::background);
        }
    }
}

// The player's name and guardian are always on the left, whichever side the record gives the player's units.
void FightUI::_show_players() {
    const Player& player = *Player::instance();
    // A side for which the record has no player info keeps no_tactic.
    int own_tactic = SidePanel::no_tactic;
    int other_tactic = SidePanel::no_tactic;
    for (const FightRecord::PlayerInfo& info : _record.playerinfo()) {
        (info.id() == player.id ? own_tactic : other_tactic) = info.tacid();
    }
    _left->show_face(own_tactic);
    _right->show_face(other_tactic);
    _left->name().set_text(player.name).set_visible(!_occasion.opening);
    _right->name().set_text(opp_name).set_visible(!_occasion.opening);
}

// Glyphs are made when they are first drawn, which would hold up the very frame in which a skill is
// announced. So the skills' names and the cries are drawn in clear ink while the screen is still dark.
void FightUI::_rehearse_lettering() {
    // The set holds a skill once, however often it is used. Actions that are not attacks yield the
    // default skill id, which the null test below sorts out.
    std::set<int> skills;
    for (const FightRecord::Round& round : _record.round()) {
        for (const FightRecord::Action& action : round.actions()) skills.insert(action.s().skillid());
    }
    Node& rehearsal = add<Node>().set_position(screen_center);
    for (const int id : skills) {
        const MetaActiveSkill* const skill = MetaData::instance()->get_active_skill(id);
        if (skill && skill->base) rehearsal.add_child(sign::skill_name(*skill->base));
    }
    for (const auto& [id, unit] : _ground.units()) rehearsal.add_child(sign::speech(unit->hero().transText));
    for (const auto& words : rehearsal.children()) words->set_color(colors::clear);
    rehearsal.run(act::sequence(act::delay(0.5f), act::remove_self()));
}

// Also the start of a replay, so it must set everything that a finished playback has changed: the
// random sequence begins again, and the speed returns to normal after check_out has set it to 1.
void FightUI::_init_ground() {
    Probability::gen1.seed(split_seed);
    _set_speed(normal_speed);
    std::string left_owner;
    std::string right_owner;
    for (const FightRecord::UnitInfo& info : _record.info()) {
        (_add_unit(info).is_left() ? left_owner : right_owner) = info.ownerid();
    }
    // Comes after the loop over the units, because the muster is handed the ground and the
    // placeholders need the owners that the loop has found.
    for (const bool left : {true, false}) {
        _side(left).muster(_ground);
        root().add_child(_ground.add_placeholder(left, left ? left_owner : right_owner)).set_z(z::commander);
    }
}

// The hit point node is a sibling of its unit and not its child, so it has a z of its own.
FightUnit& FightUI::_add_unit(const FightRecord::UnitInfo& info) {
    root().add_child(_ground.add_hp_node(info.id())).set_z(z::numbers);
    return root().add_child(_ground.add(info));
}

// Energy goes by the side that the record states, whereas _show_players goes by the player's id.
void FightUI::_entrance() {
    int left_energy = 0;
    int right_energy = 0;
    for (const FightRecord::PlayerInfo& info : _record.playerinfo()) {
        (info.left() ? left_energy : right_energy) = info.inittacpoint();
    }
    _left->enter(left_energy);
    _right->enter(right_energy);

    root()
        .add<Panel>(root().size(), colors::black)
        .set_z(z::color_layer)
        .run(act::sequence(act::fade_out(0.6f), act::remove_self()));
    for (FightUnit* const unit : _ground.units_without_backup()) {
        // The units wait 0.36 seconds and walk for 0.3, so they arrive at 0.66, just after the
        // black panel has faded out at 0.6. Breathing and the hit point bar start on arrival.
        const Vec2 point = Ground::convert_pos(unit->cell().col, unit->cell().row, unit->is_left());
        unit->run(act::sequence(act::delay(0.36f), act::move_to(0.3f, point, ease::exponential_out), [unit] {
            unit->breath();
            unit->show_hp_bar();
        }));
    }

    // With a dialogue the playback does not start here: the timer is set up in
    // _dialog_before_finish, which is public so that the dialogue can call it.
    if (_occasion.dialog_before) {
        add_child(_occasion.dialog_before).set_z(z::popup);
    } else {
        _dialog_before_finish();
    }
}

// The timer's name matters, since _dialog_after stops the playback by it.
void FightUI::_dialog_before_finish() {
    _left->slide_in();
    _right->slide_in();
    after("entrance_effect", 1.15f, [this] { show_entrance_effect(); });
    every(
        "tick", 0.2f, [this] { tick(); }, 2.f);
}

void FightUI::show_entrance_effect() {
    constexpr float leaving = 0.45f;
    // Stands for 0.5 seconds, then slides and fades for 0.45, so it removes itself after 0.95.
    play_armature(*this, "qjcj", {33, 434})
        .run(act::sequence(act::delay(0.5f),
                           act::together(act::move_by(leaving, {-150, 0}), act::fade_out(leaving)),
                           act::remove_self()));
}

// ---- What the units ask for

// Monsters, whom the stages and the trial field, have no guardian to call.
bool FightUI::_gains_energy(bool left) const {
    return left || (return_to != ReturnTo::stage && return_to != ReturnTo::trial);
}

// For a right side without a guardian the request is dropped, so units may report energy without
// knowing the kind of battle.
void FightUI::add_tac_point(bool left, int delta) {
    if (_gains_energy(left)) _side(left).add_energy(delta);
}

void FightUI::empty_tac_points(bool left) {
    if (_gains_energy(left)) _side(left).empty_energy();
}

void FightUI::add_color_layer(Color color, float seconds) {
    constexpr float beyond_any_shake = 1.2f;
    Panel& layer = add<Panel>(size(), color);
    // Scaled by 1.2 about its centre, the veil reaches a tenth of the screen's size beyond each
    // edge. With another anchor the surplus would lie unevenly.
    layer.set_anchor({0.5f, 0.5f}).set_position(center()).set_scale(beyond_any_shake);
    layer.set_z(z::color_layer)
        .set_tag(color_layer_tag)
        .run(act::sequence(act::delay(seconds), act::remove_self()));
}

void FightUI::add_tac_name_pic(int icon_id, float seconds) {
    Image& banner = add<Image>(tactics_name_picture(icon_id));
    banner.set_position({center().x, banner.center().y}).set_z(z::tactics_name).set_tag(tactics_name_tag);
    banner.run(act::sequence(act::delay(seconds), act::remove_self()));
}

// The shared pointer keeps the lambda copyable, while the action itself is moved out once, when
// the delay ends. The waiting part bears no tag, so a second call does not cancel it: with delays
// of 0.1 and 0.3 both shakes start, and the second stops the first.
void FightUI::shake(float delay, engine::ActionPtr shake) {
    const auto waiting = std::make_shared<engine::ActionPtr>(std::move(shake));
    run(act::sequence(act::delay(delay), [this, waiting] {
        stop_action(shake_tag);
        run(std::move(*waiting), shake_tag);
    }));
}

// ---- Buttons

void FightUI::_set_speed(float time_scale) {
    _time_scale = time_scale;
    // Every speed but the fast one shows the same picture, also the 1 that check_out sets. The
    // exact comparison works because the very constants are stored.
    _speed_button->set_picture(time_scale == fast_speed ? "Button_speed1.png" : "Button_speed2.png");
    // A screen that is built but never shown must not leave the whole game running fast.
    if (is_on_stage()) Director::instance().set_time_scale(time_scale);
}

void FightUI::time_scale_btn_click() {
    _set_speed(_time_scale == normal_speed ? fast_speed : normal_speed);
}

// Ends the battle on the same path as a full playback. Hiding the button first keeps a second tap
// from starting that path again.
void FightUI::skip_btn_click() {
    _skip_button->set_visible(false);
    _dialog_after();
}

// ---- The end

void FightUI::_dialog_after() {
    // Comes first, so that no further step of the record plays under the dialogue or during the
    // second's pause.
    cancel_timer("tick");
    if (_occasion.dialog_after) {
        add_child(_occasion.dialog_after).set_z(z::popup);
    } else {
        after("check_out", 1, [this] { check_out(); });
    }
}

void FightUI::check_out() {
    // Turns off the battle's own widgets. The result layers open on the screen and not under
    // root(), so their buttons still work, and replay turns root() on again.
    root().set_enabled(false);
    _set_speed(1);
    // The opening battle goes on with the story and shows no result, so its spoils and winner are
    // not looked at.
    if (_occasion.opening)
        return Director::instance().replace_scene(StoryLayer::scene(story_id::after_battle));

    const Placement on_top{.z = z::popup};
    const bool is_boss_fight = return_to == ReturnTo::world_boss;
    if (is_boss_fight) {
        open_screen<WorldBossResultLayer>(*this, on_top, _occasion.spoils.dps);
    } else if (_occasion.won) {
        open_screen<WinInfo>(*this, on_top, _occasion.spoils);
    } else {
        open_screen<LoseInfo>(*this, on_top);
    }
    engine::Audio::instance().stop_music();
    play_sound(is_boss_fight || _occasion.won ? fight_assets::victory_sound : fight_assets::defeat_sound);
}

// The ground must be cleaned before _init_ground, which adds the record's units anew and would
// otherwise double them. The panels and buttons from init are kept.
void FightUI::replay() {
    root().set_enabled(true);
    _cursor = {};
    _round_label->set_text("1");
    _ground.clean();
    _init_ground();
    _entrance();
}
