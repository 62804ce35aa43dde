/*
 * Lets the player claim experience once a cool-down has passed, singly or doubled. draw_ui works
 * out the seconds left from the last claim, and a one-second timer counts them down and then frees
 * the buttons. A double claim goes out at once if the bag holds the right potion; otherwise the
 * page asks for a price and offers to buy. All three ways end in _claim, which locks the buttons
 * before it sends.
 */
#include "Classes/ui/mode/activity/ActivityXPLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/ItemUsesLayer.h"

namespace {

constexpr const char* tick_timer = "time_tick";

}  // namespace

bool ActivityXPLayer::init() {
    Widget& root = add_page("scene/main_ui/activity2.ExportJson");
    _notice = &root.get<Widget>("Panel_notice");
    _buy = &_notice->get<Button>("Button_use_buy");
    on_tap(*_buy, &ActivityXPLayer::buy_btn_click, Feedback::press_and_sound);
    on_tap(_notice->get<Button>("Button_70"), &ActivityXPLayer::notice_close_btn_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_get_exp"), &ActivityXPLayer::single_btn_click, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_double_exp"), &ActivityXPLayer::double_btn_click,
           Feedback::press_and_sound);
    listen(GameSession::query_price_sig, &ActivityXPLayer::query_price_ack);
    draw_ui();
    return true;
}

std::shared_ptr<XpActivity> ActivityXPLayer::_activity() const {
    const Player& player = *Player::instance();
    const auto named = std::dynamic_pointer_cast<XpActivity>(player.get_activity(_activity_id));
    // The activity named at construction is preferred; if it is gone, has another type or lacks
    // its meta row, the player's experience activity stands in.
    return named && named->meta ? named : player.get_activity<XpActivity>();
}

void ActivityXPLayer::draw_ui() {
    const auto activity = _activity();
    if (!activity) return _allow_claims(false);
    _double_item = activity->meta->v3;
    _xp = activity->xp();
    show_text(root(), "Label_exp", _xp);

    // The sum is made in 64 bits so that a time stamp plus the cool-down cannot overflow an int. A
    // claim at 1000 with a cool-down of 3600 is ready at 4600; at 1600 that leaves 3000 seconds,
    // and past 4600 the result is held at 0.
    const std::int64_t ready_at = std::int64_t{activity->last_claim_time} + activity->cool_down_seconds();
    _seconds_left = static_cast<int>(std::max<std::int64_t>(ready_at - CommFunction::current_seconds(), 0));
    if (_seconds_left > 0) every(tick_timer, 1, [this] { time_tick(); });
    _show_cool_down();
}

void ActivityXPLayer::time_tick() {
    // Counts down from the value draw_ui computed, without reading the clock again.
    --_seconds_left;
    _show_cool_down();
}

void ActivityXPLayer::_show_cool_down() {
    const bool cooling = _seconds_left > 0;
    show_text(root(), "Label_time_left", CommFunction::time_text(_seconds_left)).set_visible(cooling);
    root().get("Label_exptishi").set_visible(cooling);
    _allow_claims(!cooling);
    // The timer is cancelled here as soon as the count reaches 0, so _seconds_left does not run
    // below it.
    if (!cooling) cancel_timer(tick_timer);
}

void ActivityXPLayer::_allow_claims(bool allowed) {
    for (const char* name : {"Button_get_exp", "Button_double_exp"})
        set_available(root().get<Button>(name), allowed);
    root().get("Label_ready").set_visible(allowed);
    // Shown when claims are barred though no cool-down is running, as just after a claim has been
    // sent.
    root().get("Label_claimed").set_visible(!allowed && _seconds_left <= 0);
}

void ActivityXPLayer::single_btn_click() {
    _announce_gain();
    _claim(single);
}

void ActivityXPLayer::double_btn_click() {
    const auto doubles = [this](const auto& potion) { return potion->meta->id == _double_item; };
    // Having the potion skips the price query and the notice altogether.
    if (std::ranges::any_of(Player::instance()->bag->get_all(item_type::potions), doubles)) {
        _announce_gain();
        return _claim(doubled);
    }
    client_game::QueryPrice query;
    query.set_itemid(_double_item);
    send(GameCommand::query_price, query);
    _buy->set_touchable(false);  // until the price is known
    _notice->set_visible(true);
}

void ActivityXPLayer::query_price_ack(int price) {
    _price = price;
    _buy->set_touchable(true);
    show_text(*_notice, "Label_price", price);
}

void ActivityXPLayer::buy_btn_click() {
    notice_close_btn_click();
    if (Player::instance()->gold < _price) {
        open<ChargeLayer>();
    } else {
        _claim(doubled);
    }
}

void ActivityXPLayer::notice_close_btn_click() {
    _notice->set_visible(false);
}

void ActivityXPLayer::_announce_gain() const {
    TipsMsg::instance()->show_add(Localization::instance()->error_des(tip::experience), _xp);
}

// The buttons are locked before the activity is looked up, so they stay locked if it is gone. The
// claim travels as its enum value, 0 for single and 1 for doubled.
void ActivityXPLayer::_claim(Claim claim) {
    _allow_claims(false);
    const auto activity = _activity();
    if (!activity) return;
    // A claim has no answer that would end the wait, but a redraw is right whatever was refused.
    await_answer([this] { draw_ui(); });
    join(*activity, {claim});
}
