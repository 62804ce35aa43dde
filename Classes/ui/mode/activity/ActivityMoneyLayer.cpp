/*
 * Runs one dig at a time. A tap checks the gold, locks the button and sends the request; both the
 * answer and a refusal or reconnect end in _resume, which unlocks the button and redraws. draw_ui
 * leaves the button alone, so a daily reset during the wait does not unlock it.
 */
#include "Classes/ui/mode/activity/ActivityMoneyLayer.h"

#include "Classes/net/GameSession.h"

namespace {

int dig_cost() {
    const Player& player = *Player::instance();
    const auto mine = player.get_activity<MoneyActivity>();
    // exchange_times holds the free digs left. While there are some the cost is 0, and after that
    // it follows the number of digs already charged.
    return mine && player.exchange_times <= 0 ? mine->spend_gold_for_time(mine->charge_times) : 0;
}

}  // namespace

bool ActivityMoneyLayer::init() {
    _dig = &add_page("scene/main_ui/activity7.ExportJson").get<Button>("Button_dig");
    on_tap(*_dig, &ActivityMoneyLayer::get_btn_click, Feedback::press_and_sound);
    listen(GameSession::exchange_money_sig, &ActivityMoneyLayer::refresh);
    listen(GameSession::daily_reset_sig, &ActivityMoneyLayer::draw_ui);
    draw_ui();
    return true;
}

void ActivityMoneyLayer::draw_ui() {
    const Player& player = *Player::instance();
    show_text(root(), "Label_free_time", player.exchange_times, "/",
              player.daily_allowance(daily_times::exchange));
    show_text(root(), "Label_dig_coast", dig_cost());
}

void ActivityMoneyLayer::get_btn_click() {
    const auto mine = Player::instance()->get_activity<MoneyActivity>();
    if (!mine || !check_gold(dig_cost())) return;
    _dig->set_touchable(false);
    await_answer([this] { _resume(); });
    join(*mine);
}

void ActivityMoneyLayer::refresh(const client_game::Num& dug) {
    // A result of 0 does not end the wait: the request stays pending and the button locked.
    if (dug.n() == 0) return;
    request.end();
    _resume();
}

void ActivityMoneyLayer::_resume() {
    _dig->set_touchable(true);
    draw_ui();
}
