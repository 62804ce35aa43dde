/*
 * Builds two hub pages whose button leads to a larger screen. That screen is attached to the
 * page's parent, the hub, at ActivityLayer::over_all, so it covers the page as well as the hub's
 * layout. The trial page also draws numbers, again on a daily reset.
 */
#include "Classes/ui/mode/activity/ActivityEntries.h"

#include "Classes/data/TipsMsg.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Classes/ui/mode/activity/ActivityLayer.h"
#include "Classes/ui/shop/ShopXianLingUI.h"

bool ActivityEmpowerLayer::init() {
    Widget& root = add_page("scene/main_ui/activity3.ExportJson");
    on_tap(root.get<Button>("Button_xianzhan"), &ActivityEmpowerLayer::empower_btn_click,
           Feedback::press_and_sound);
    listen(GameSession::daily_reset_sig, &ActivityEmpowerLayer::draw_ui);
    draw_ui();
    return true;
}

void ActivityEmpowerLayer::draw_ui() {
    const Player& player = *Player::instance();
    show_text(root(), "Label_level_max", player.best_num_in_round);
    show_text(root(), "Label_star_max", player.best_stars_in_round);
    // rank_pve_times holds the attempts still left, so 3 left of an allowance of 5 means 2 used.
    const int used = player.daily_allowance(daily_times::rank_pve) - player.rank_pve_times;
    root().get<DigitLabel>("AtlasLabel_xianzhan").set_text(concat(used));
    root().get<DigitLabel>("AtlasLabel_left").set_text(concat(player.rank_pve_times));
}

void ActivityEmpowerLayer::empower_btn_click() {
    // The gate is tested here, not at the button, because ActivityLayer also calls this method
    // without a tap.
    if (!Player::instance()->has_passed(gate::trial)) return TipsMsg::instance()->show(tip::trial_locked);
    open_screen<EmpowermentLayer>(*parent(), ActivityLayer::over_all);
}

bool ActivityXianLingShopLayer::init() {
    Widget& root = add_page("scene/main_ui/activity4.ExportJson");
    on_tap(root.get<Button>("Button_22"), &ActivityXianLingShopLayer::shop_btn_click,
           Feedback::press_and_sound);
    return true;
}

void ActivityXianLingShopLayer::shop_btn_click() {
    open_screen<ShopXianLingUI>(*parent(), ActivityLayer::over_all);
}
