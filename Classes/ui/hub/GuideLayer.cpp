/*
 * Runs the tutorial as a queue of steps. act() matches a trigger against the guide that _guide_id
 * names, copies its steps into _steps and draws the front one. A tap goes from _touch_began() to
 * goto_next_step(), which pops that step and lets a timer draw the next, until clear() leaves the
 * overlay idle. _can_advance is true once the front step is drawn and false while it waits.
 */
#include "Classes/ui/hub/GuideLayer.h"

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Spotlight.h"

namespace {

// Ahead of every screen, and behind the reconnect dialog.
constexpr int touch_priority = -254;
constexpr int spotlight_tag = 501;
constexpr int finger_tag = 11101;
constexpr Color veil{0, 0, 0, 150};
constexpr const char* next_step_timer = "next step";

struct DialogPlaces {
    Vec2 portrait;
    Vec2 text;
    Vec2 prompt;
};
constexpr DialogPlaces leader_speaks{.portrait = {147, 166}, .text = {337, 121}, .prompt = {745, 26}};
constexpr DialogPlaces other_speaks{.portrait = {812, 166}, .text = {72, 121}, .prompt = {412, 26}};
constexpr Size dialog_size{960, 150};
constexpr float dialog_text_width = 555;
// How far the pointing hand hangs to the right of and below its fingertip. Closer to the right or the bottom
// edge, it turns to point from the other side, so that it stays on the screen.
constexpr Vec2 hand_reach{96, 76};

// Gives the scale that mirrors the hand on each axis. A fingertip at y 50 is less than 76 from the
// bottom, so the y scale is -1; at y 76 it stays 1.
Vec2 hand_facing(Vec2 fingertip) {
    return {fingertip.x > design_size.width - hand_reach.x ? -1.f : 1.f,
            fingertip.y < hand_reach.y ? -1.f : 1.f};
}

Text& add_text(Node& parent, std::string text, const char* face, float size) {
    engine::TextStyle style;
    style.font = face;
    style.size = size;
    engine::log::debug(text);
    return parent.add<Text>(std::move(text), style);
}

void report_progress(int next_guide) {
    Player::instance()->guide_step = next_guide;
    client_game::GuideStep request;
    request.set_s(next_guide);
    send(GameCommand::guide_step, request);
}

// The stage map celebrates the first win of a chapter's marked stage.
void mark_chapter_end(int stage) {
    Player& player = *Player::instance();
    if (player.has_passed(stage)) {
        player.marked_last_stage_id = Player::none;
        return;
    }
    const MetaPveScene* const row = MetaData::instance()->get_pve_scene(stage);
    if (!row || row->bigId < 1) return;
    const std::vector<const MetaPveScene*> chapter = MetaData::instance()->all_scene(row->bigId);
    // Chapter 1 has its marked stage in the last row, the others in the last but one: of 10 rows,
    // index 9 in chapter 1 and index 8 in chapter 2. The size test keeps the unsigned subtraction
    // from wrapping round in a shorter chapter.
    const std::size_t from_end = row->bigId == 1 ? 1 : 2;
    if (chapter.size() >= from_end && chapter[chapter.size() - from_end]->id == stage)
        player.marked_last_stage_id = stage;
}

}  // namespace

// Returned by reference so that guide_layer() can fill the pointer in. The static holds a share of
// its own, which keeps the overlay alive when a hub that it is a child of goes away.
std::shared_ptr<GuideLayer>& GuideLayer::_overlay() {
    static std::shared_ptr<GuideLayer> overlay;
    return overlay;
}

std::shared_ptr<GuideLayer> GuideLayer::guide_layer() {
    std::shared_ptr<GuideLayer>& overlay = _overlay();
    if (!overlay) overlay = make<GuideLayer>();
    if (overlay) overlay->_follow_role();
    return overlay;
}

// With the id cleared, the next guide_layer() sees a change even if the same role signs in again,
// and so reloads the progress and drops the steps.
void GuideLayer::forget_role() {
    if (_overlay()) _overlay()->_role_id.clear();
}

bool GuideLayer::init() {
    _container = &add<Node>();
    _container->set_z(1);
    _finger = &play_armature(*this, "YDSZ", {}, 50);
    _finger->set_tag(finger_tag).set_visible(false);
    _guide_id = Player::instance()->guide_step;

    engine::TouchListener listener;
    listener.began = [this](const Touch& touch) { return _touch_began(touch.location); };
    // Scrolling would carry the step's target out from under its spotlight.
    listener.blocks_wheel = [this] { return !_steps.empty() && is_on_stage(); };
    _touches = Director::instance().touches().listen(touch_priority, std::move(listener));
    return true;
}

void GuideLayer::onEnter() {
    // The wait for a step ended with the hub that it began in.
    if (!_steps.empty() && !_can_advance) _draw_after_delay();
}

void GuideLayer::_follow_role() {
    const Player& player = *Player::instance();
    // Progress is read from the player only when the id changes. Within one role _guide_id runs on
    // by itself, so save_step_info() can report ahead and act() still finds the same guide.
    if (player.id == _role_id) return;
    _role_id = player.id;
    _guide_id = player.guide_step;
    clear();
}

// A v1 of 0 accepts whatever value comes with the trigger; a v1 of 5 accepts only 5. A guide
// without steps never matches, so act() can count on a front step.
const GuideData::Step* GuideLayer::_guide_waiting_for(int trigger, int value) const {
    const GuideData::Step* const guide = GuideData::instance()->find(_guide_id);
    if (!guide || guide->trigger_type != trigger || guide->steps.empty()) return nullptr;
    return guide->v1 == 0 || guide->v1 == value ? guide : nullptr;
}

void GuideLayer::act(int trigger, int value) {
    const GuideData::Step* const guide = _guide_waiting_for(trigger, value);
    if (!guide) return;
    for (const GuideData::StepData& step : guide->steps) engine::log::debug("act:", step.pve_id);

    // A draw still pending from an earlier guide would otherwise draw this guide's first step a
    // second time.
    cancel_timer(next_step_timer);
    _steps.assign(guide->steps.begin(), guide->steps.end());
    go_to_ui(guide->display_ui);
    draw_ui();
    report_progress(++_guide_id);
    _showing = true;
}

void GuideLayer::save_step_info(int trigger, int value) {
    if (_guide_waiting_for(trigger, value)) report_progress(_guide_id + 1);
}

void GuideLayer::go_to_ui(int display_ui) {
    MainUI* const hub = MainUI::this_layer;
    if (!hub) return;
    if (display_ui == guide_screen::hub) hub->show_self();
    if (display_ui == guide_screen::stage_map) hub->pve_button_click();
}

void GuideLayer::draw_ui() {
    _container->remove_children();
    remove_child(spotlight_tag);
    const GuideData::StepData& step = _steps.front();
    // Set ahead of the fight's early return, since _touch_began() knows a running fight step by
    // this flag and its pve_id.
    _can_advance = true;
    if (step.pve_id >= 1) return _start_fight(step.pve_id);

    _finger->set_visible(step.rect.has_value());
    if (step.rect) {
        _finger->set_position(step.rect->center()).set_scale(hand_facing(step.rect->center()));
        draw_color_rect(*step.rect, step.png);
    } else {
        _container->add<Panel>(design_size, veil);
    }
    if (step.dialog) _draw_dialog(*step.dialog);
}

void GuideLayer::draw_color_rect(const Rect& rect, std::string_view png) {
    if (!engine::PictureCache::instance().exists(png)) {
        engine::log::warning("sprite base not exist!");
        png = {};
    }
    add<engine::Spotlight>(veil, png, rect.center()).set_tag(spotlight_tag);
}

void GuideLayer::_draw_dialog(const GuideData::Dialog& dialog) {
    Image& box = _container->add<Image>("duihua.png");
    box.set_anchor({0, 0}).set_size(dialog_size);

    const bool is_leader = dialog.pic == GuideData::Dialog::leader;
    const DialogPlaces& places = is_leader ? leader_speaks : other_speaks;
    // If the leader is to speak but the player has none, only the portrait is left out. A leader
    // with id 12 gets ui/yindao/12.png; for another speaker, pic is itself the picture's name.
    if (const auto leader = Player::instance()->main_chess(); leader || !is_leader) {
        const std::string portrait = is_leader ? concat("ui/yindao/", leader->id(), ".png") : dialog.pic;
        _container->add<Image>(portrait).set_name("portrait").set_position(places.portrait);
    }

    add_text(box, dialog.str, font::plain, 25)
        .set_wrap(dialog_text_width)
        .set_align(engine::Align::left)
        .set_name("speech")
        .set_anchor({0, 1})
        .set_position(places.text);
    add_text(box, Localization::instance()->other_things[other_text::tap_to_continue], font::display, 32)
        .set_anchor({0, 0.5f})
        .set_position(places.prompt);
}

void GuideLayer::_start_fight(int stage) {
    mark_chapter_end(stage);
    report_progress(_guide_id + 1);

    client_game::Pve request;
    request.set_id(stage);
    request.set_diff(difficulty::easy);
    send(GameCommand::pve, request);
    FightUI::expect({ReturnTo::stage});
}

// A tap outside the target is swallowed. One on the target moves the tutorial on and falls through
// to the button beneath, so that the same tap also presses it. A step without a target takes a tap
// anywhere and swallows it.
bool GuideLayer::_touch_began(Vec2 location) {
    engine::log::debug("****************GuideLayer::onTouchBegan******************");
    if (_steps.empty()) return false;

    // Away from the hub nothing is drawn and no delay runs out, so a guide would block the scene for good. It
    // waits for the next hub instead. Only a fight step is left during its battle.
    const bool is_fighting = _can_advance && _steps.front().pve_id >= 1;
    if (!is_on_stage() && !is_fighting) return false;

    // A copy, since goto_next_step() pops the step that holds the original, and the return below
    // still needs it.
    const std::optional<Rect> target = _steps.front().rect;
    if (target && !target->contains(location)) return true;
    goto_next_step();
    return !target;
}

// The flag stops a second tap during the delay from skipping a step that has not been drawn yet.
// The delay is read before the pop, because it belongs to the step being left.
void GuideLayer::goto_next_step() {
    if (!_can_advance) return;
    _can_advance = false;
    _delay = _steps.front().delay_time;
    _steps.pop_front();
    if (_steps.empty()) return clear();

    // The container is not emptied here, so a dialogue or a full veil stays up until draw_ui()
    // replaces it.
    _finger->set_visible(false);
    remove_child(spotlight_tag);
    _draw_after_delay();
}

void GuideLayer::_draw_after_delay() {
    after(next_step_timer, _delay, [this] { draw_ui(); });
}

void GuideLayer::clear() {
    // A timer left running would call draw_ui() with no step to draw.
    cancel_timer(next_step_timer);
    _steps.clear();
    remove_child(spotlight_tag);
    _container->remove_children();
    _finger->set_visible(false);
    _showing = false;
}
