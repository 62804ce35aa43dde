/*
 * Draws a tab from its cached sales and keeps that cache current. Entering with an empty cache
 * requests the list; otherwise the cached goods are drawn at once and only the flag is requested.
 * A flag that differs from the cached one leads to a request for the list, whose arrival replaces
 * the cache and redraws.
 */
#include "Classes/ui/shop/ShopTab.h"

#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/shop/RechargeLayers.h"
#include "Classes/ui/shop/ShopHonorUI.h"
#include "Classes/ui/shop/ShopUI.h"
#include "Classes/ui/shop/VIPInfoLayer.h"

void forget_shop_lists() {
    ShopUI::shop_data_cache.Clear();
    ShopHonorUI::shop_data_cache.Clear();
}

ListView& ShopTab::_add_tab_layout(std::string_view file, std::string_view list_name) {
    ListView& list = _add_layout(file, list_name);
    const Node& menu = root().get("Panel_menu");
    on_tap(
        menu.get<Button>("Button_vip"), [this] { open<VIPInfoLayer>(); }, Feedback::press_and_sound);
    on_tap(
        menu.get<Button>("Button_recharge"), [this] { open<RechargeFirstLayer>(); },
        Feedback::press_and_sound);

    listen(GameSession::shop_data_sig, [this](const client_game::Sales& sales) {
        _cache = sales;
        draw_ui();
    });
    listen(GameSession::shop_data_version_sig, &ShopTab::compare_shop_data_version);
    return list;
}

void ShopTab::onEnter() {
    // An empty message serializes to zero bytes, which is also the state that forget_shop_lists()
    // leaves behind.
    if (_cache.ByteSizeLong() == 0) return send(GameCommand::sales);
    draw_ui();
    send(GameCommand::shop_modify_flag);
}

void ShopTab::draw_ui() {
    // Must come before _draw_wares(), which builds its cells from _wares().
    _stock(_cache.sale(), _price_type);
    _draw_wares();
    refresh();
}

void ShopTab::compare_shop_data_version(const client_game::ShopModifyFlag& version) {
    if (version.flag() != _cache.flag()) send(GameCommand::sales);
}
