/*
 * Sells offerings one at a time and shows what each one won. A tap records how things stand, locks
 * the button and sends the purchase; the answer reaches refresh, which works out the sum and
 * starts a roll that update advances frame by frame. Only draw_ui unlocks the button, and not
 * while a request is pending or a roll is running. A slow clock renews the time left and notices
 * the activity opening or closing.
 */
#include "Classes/ui/mode/activity/ActivityGoldLayer.h"

#include <chrono>

#include "Classes/data/Localization.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/net/GameSession.h"

namespace {

constexpr float clock_seconds = 60;
constexpr float first_clock_seconds = 1;
constexpr int roll_frames = 120;
constexpr int counter_digits = 5;

std::shared_ptr<GoldActivity> well() {
    return Player::instance()->get_activity<GoldActivity>();
}

// Never a multiple of ten, so that the last digit rolls too.
int roll_step(int target) {
    // A target below 120 gives 0, which also counts as a multiple of ten and becomes 1, so the
    // roll still moves. 1234 gives 10, raised to 11, and is reached in 113 frames.
    const int step = target / roll_frames;
    return step % 10 == 0 ? step + 1 : step;
}

}  // namespace

bool ActivityGoldLayer::init() {
    _button = &add_page("scene/main_ui/activity6.ExportJson").get<Button>("Button_gold");
    on_tap(*_button, &ActivityGoldLayer::get_btn_click, Feedback::press_and_sound);
    listen(GameSession::gold_activity_sig, &ActivityGoldLayer::refresh);
    every(
        "update_time", clock_seconds, [this] { update_time(); }, first_clock_seconds);
    schedule_update();
    draw_ui();
    return true;
}

void ActivityGoldLayer::draw_ui() {
    const auto activity = well();
    _open = activity && activity->open();
    const int left = activity ? GoldActivity::purchase_count - activity->bought_times : 0;
    const bool offered = _open && left > 0;
    _button->set_visible(offered).set_touchable(offered && !request.is_pending() && !_roll);
    root().get("Label_over").set_visible(!offered);

    // Prices are looked up by the number of purchases already made, so the first one costs
    // gold_for_time(0).
    const int price = _open ? activity->gold_for_time(activity->bought_times) : 0;
    show_text(root(), "Label_times", left);
    show_text(root(), "Label_gold_price", price);
    show_text(*_button, "Label_price", price);
    _show_time_left(_open ? activity->activity_seconds_left() : 0);
}

void ActivityGoldLayer::update_time() {
    const auto activity = well();
    if (_open != (activity && activity->open())) draw_ui();
    // By now _open agrees with the activity found above, so a true value means the pointer is not
    // null.
    if (_open) _show_time_left(activity->activity_seconds_left());
}

void ActivityGoldLayer::_show_time_left(int seconds) {
    const std::chrono::seconds left(seconds);
    const auto days = std::chrono::duration_cast<std::chrono::days>(left);
    // Taking the whole days off first keeps the hours below 24: 93784 seconds show as 1 day, 2
    // hours and 3 minutes, and the last 4 seconds are dropped.
    const std::chrono::hh_mm_ss rest(left - days);
    show_text(root(), "Label_time_day", days.count());
    show_text(root(), "Label_time_hour", rest.hours().count());
    show_text(root(), "Label_time_minite", rest.minutes().count());
}

void ActivityGoldLayer::get_btn_click() {
    const auto activity = well();
    if (!activity) return draw_ui();
    const int price = activity->gold_for_time(activity->bought_times);
    if (!check_gold(price)) return;

    _purchase = {
        .number = activity->bought_times + 1, .price = price, .gold_before = Player::instance()->gold};
    _button->set_touchable(false);
    await_answer([this] { draw_ui(); });
    join(*activity);
}

void ActivityGoldLayer::refresh() {
    // Only the page that sent a purchase can tell what it won.
    if (!request.end()) return draw_ui();
    // The purchase counts, whether or not the server has pushed the activity's new state.
    if (const auto activity = well())
        activity->bought_times = std::max(activity->bought_times, _purchase.number);

    // The balance already has the price taken off, so it is added back: 500 before, a price of 100
    // and 650 now make 250 won.
    const int won = _purchase.price + Player::instance()->gold - _purchase.gold_before;
    _roll = Roll{.target = won, .step = roll_step(won)};
}

void ActivityGoldLayer::update(float) {
    if (!_roll) return;
    _roll->shown = std::min(_roll->shown + _roll->step, _roll->target);
    _show_counter(_roll->shown);
    if (_roll->shown < _roll->target) return;

    TipsMsg::float_gain(*this, Localization::instance()->gold_name, _roll->target);
    // The roll must be gone before draw_ui, which keeps the button locked as long as there is one.
    _roll.reset();
    draw_ui();
}

// Fills the places from the last to the first: 742 shows as 00742, while 123456 puts 12 in the
// first place and 3, 4, 5, 6 in the rest.
void ActivityGoldLayer::_show_counter(int amount) {
    // The first place takes whatever the others cannot hold.
    for (int place = counter_digits; place >= 1; --place, amount /= 10)
        root()
            .get<DigitLabel>(concat("AtlasLabel_", place))
            .set_text(concat(place > 1 ? amount % 10 : amount));
}
