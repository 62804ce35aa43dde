/*
 * Plays a loot box game in timed steps: the boxes show their items, turn face down, shuffle, and
 * only then take a tap. The tap locks the boxes and sends the pick. The answer puts the won item
 * into the picked box, turns it face up and frees the OK button, while a refusal frees both the
 * boxes and the button. The timers run apart from the animations, so the constants below must
 * leave each animation time to finish.
 */
#include "Classes/ui/reward/SignInLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

constexpr float turn_seconds = 0.5f;
constexpr float face_up = 0;
constexpr float face_down = 180;
constexpr float seconds_to_shuffle = 1;
// The moves take 0.5 + 0.3 + 0.5 = 1.3 seconds, so the boxes are back in place 0.1 seconds before
// they take a tap.
constexpr float seconds_to_pick = 1.4f;  // from the start of the shuffle

// Makes a half turn. The item appears or vanishes while the box is edge-on.
void turn_over(Node& box, float from_degrees) {
    // From 0 the box ends at 180 with its item hidden, and from 180 it ends at 360, face up again.
    // The item switches after 0.25 of the 0.5 seconds, at 90 degrees into the turn.
    box.run(act::turn(turn_seconds, from_degrees, from_degrees + 180));
    box.get("img_icon")
        .run(
            act::sequence(act::delay(turn_seconds / 2), from_degrees == face_up ? act::hide() : act::show()));
}

void show_loot(const Node& box, const MetaItem* item) {
    Image& slot = box.get<Image>("img_icon");
    if (item)
        show_icon(slot, *item);
    else
        clear_icon(slot);
}

void fly_away(Node& hub, const MetaItem& item, Vec2 from) {
    // The picture is a child of the hub and not of the popup, so it can fly on after the popup has
    // closed. Its last action removes it.
    Node& picture = hub.add<SpriteWithQuality>(item).set_position(from).set_z(1).set_scale(0);
    picture.run(
        act::sequence(act::scale_to(0.3f, 1.3f), act::scale_to(0.1f, 1),
                      act::together(act::move_by(0.5f, {0, design_size.height}), act::scale_to(0.5f, 0)),
                      act::remove_self()));
}

}  // namespace

bool SignInLayer::init() {
    const auto loot = Player::instance()->get_activity<LootDailyActivity>();
    if (!loot) return false;

    Widget& root = add_layout("scene/main_ui/gift.ExportJson");
    _ok = &root.get<Button>("Button_ok");
    on_tap(*_ok, &SignInLayer::close_btn_click, Feedback::press_and_sound);
    set_available(*_ok, false);
    for (int number = 1; Image * &box : _boxes) {
        box = &root.get<Image>(concat("img", number++));
        on_tap(*box, &SignInLayer::box_clicked, Feedback::sound);
    }
    set_boxes_touchenable(false);
    listen(GameSession::loot_daily_sig, &SignInLayer::box_open_animation);

    draw_ui(*loot);
    box_close_animation();
    return true;
}

void SignInLayer::draw_ui(const LootDailyActivity& loot) {
    _activity_id = loot.id;
    // Stops at the shorter of the two: with six items, the last three boxes are left as the layout
    // has them.
    for (std::size_t index = 0; index < std::min(_boxes.size(), loot.loot_items.size()); ++index)
        show_loot(*_boxes[index], item_row(loot.loot_items[index].first));
}

void SignInLayer::box_close_animation() {
    for (Image* const box : _boxes) turn_over(*box, face_up);
    after("shuffle", seconds_to_shuffle, [this] { shuffle_animation(); });
}

void SignInLayer::shuffle_animation() {
    // Of nine boxes, 9 / 2 = 4 is the fifth. The others move onto it and back to the positions
    // they have now, so the shuffle is only for show and changes no box's place.
    const Image* const middle = _boxes[_boxes.size() / 2];
    for (Image* const box : _boxes) {
        if (box == middle) continue;
        box->run(act::sequence(act::move_to(0.5f, middle->position()), act::delay(0.3f),
                               act::move_to(0.5f, box->position())));
    }
    after("offer", seconds_to_pick, [this] { set_boxes_touchenable(true); });
}

void SignInLayer::set_boxes_touchenable(bool enabled) {
    if (enabled) engine::log::debug("enable");
    for (Image* const box : _boxes) box->set_touchable(enabled);
}

void SignInLayer::box_clicked(Widget& box) {
    _picked = &box;
    set_boxes_touchenable(false);
    set_available(*_ok, false);
    // A server that refused once may do so for good, so the player may also leave empty-handed.
    _pick.begin([this] {
        set_boxes_touchenable(true);
        set_available(*_ok, true);
    });

    client_game::JoinActivity request;
    request.set_id(_activity_id);
    send(GameCommand::join_activity, request);
}

void SignInLayer::box_open_animation(const client_game::LootDailyACK& ack) {
    // The opening time is noted for any answer, even one that this screen has no pick waiting for.
    // Such an answer must go no further, as _picked may still be null.
    if (const auto loot = Player::instance()->get_activity<LootDailyActivity>())
        loot->last_open_time = static_cast<int>(CommFunction::current_seconds());
    if (!_pick.end()) return;

    _won = item_row(ack.items().itemid());
    // Replaces the item shown at the start, since the answer decides what is won, whichever box
    // was tapped. The box is still face down, so the change isn't seen.
    show_loot(*_picked, _won);
    turn_over(*_picked, face_down);
    after("revealed", turn_seconds, [this] { set_available(*_ok, true); });
}

void SignInLayer::close_btn_click() {
    // _won is null after a refusal, or if the item has no row; the popup then just closes. The
    // box's position has to be read before that.
    if (_won && MainUI::this_layer) fly_away(*MainUI::this_layer, *_won, _picked->world_box().center());
    close();
}
