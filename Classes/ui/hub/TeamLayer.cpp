/*
 * Shows the leader and the player's means in a popup and opens further screens from its buttons.
 * init wires the buttons and the purchase signal, then calls draw_ui, which fills the whole panel
 * and ends in refresh. A later quick purchase runs refresh alone, so the name, currencies and
 * picture stay as they were at opening.
 */
#include "Classes/ui/hub/TeamLayer.h"

#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hero/TacticsArrange.h"
#include "Classes/ui/hub/PlayerSummary.h"
#include "Classes/ui/hub/SystemLayer.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/shop/VIPInfoLayer.h"

bool TeamLayer::init() {
    Widget& root = add_layout("scene/main_ui/team.ExportJson");
    on_tap(root.get<Button>("Button_close"), &TeamLayer::close, Feedback::sound);
    on_tap(root.get<Button>("Button_buy_jingli"), &TeamLayer::energy_add_btn_click, Feedback::none);
    on_tap(root.get<Button>("Button_buy_tili"), &TeamLayer::vigor_add_btn_click, Feedback::none);
    on_tap(
        root.get<Button>("Button_system"), [this] { open<SystemLayer>(); }, Feedback::sound);
    on_tap(
        root.get<Button>("Button_tactics"), [this] { open<TacticsArrange>(); }, Feedback::sound);
    on_tap(root.get<Button>("Button_vip"), &TeamLayer::check_vip_btn_click, Feedback::none);
    listen(GameSession::quick_buy_success_sig, &TeamLayer::refresh);
    draw_ui();
    return true;
}

void TeamLayer::draw_ui() {
    show_player_summary(root().get("Panel_info"), "LabelBMFont_currency", "LabelBMFont_player_honor");
    // With no leader, the layout's own picture stays.
    if (const auto leader = Player::instance()->main_chess())
        root().get<Image>("img_leader").set_picture(hero_picture(leader->meta->bodyId));
    refresh();
}

void TeamLayer::refresh() {
    // Energy comes first and vigor second. Both names are plain strings, so a swap would still
    // compile and show the wrong numbers.
    show_stamina(root().get("Panel_info"), "Label_time_jingli", "Label_time_tili");
}

void TeamLayer::check_vip_btn_click() {
    open<VIPInfoLayer>();
}

void TeamLayer::energy_add_btn_click() {
    // The vigor button opens the same layer; the type passed tells the two apart.
    open<ItemUsesLayer>(ItemUsesLayer::ITEM_TYPE::energy);
}

void TeamLayer::vigor_add_btn_click() {
    open<ItemUsesLayer>(ItemUsesLayer::ITEM_TYPE::vigor);
}
