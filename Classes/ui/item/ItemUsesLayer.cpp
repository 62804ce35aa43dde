/*
 * Runs two small popups: one to use or buy a potion of energy or vigor, and one about missing
 * gold. The first picks its panel by kind and shows either the use or the buy button, depending on
 * whether the bag holds the potion. Its price comes from the server, and buying stays locked until
 * refresh has received it. Using and buying each send a request and close the popup without
 * waiting for the result.
 */
#include "Classes/ui/item/ItemUsesLayer.h"

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/kit/Icons.h"

bool ItemUsesLayer::init() {
    Widget& root = add_layout("scene/main_ui/use_item.ExportJson");
    const bool for_energy = _kind == ITEM_TYPE::energy;
    root.get("img_notice1").set_visible(for_energy);
    root.get("img_notice2").set_visible(!for_energy);
    // Both panels have widgets of the same names, so every later lookup goes through the chosen
    // panel and not the root.
    _panel = &root.get<Image>(for_energy ? "img_notice1" : "img_notice2");
    on_tap(root.get<Button>("Button_close"), &ItemUsesLayer::close, Feedback::none);

    const bool owned = Player::instance()->bag->count(_item_id()) > 0;
    Button& use = _panel->get<Button>("Button_use");
    on_tap(use, &ItemUsesLayer::use_btn_click, Feedback::press);
    use.set_visible(owned);
    _buy = &_panel->get<Button>("Button_buy_use");
    on_tap(*_buy, &ItemUsesLayer::buy_btn_click, Feedback::press);
    _buy->set_visible(!owned).set_touchable(false);  // until the price is known

    // The listener and the _buy pointer it relies on are set up before the query goes out, so the
    // answer finds them ready.
    listen(GameSession::query_price_sig, &ItemUsesLayer::refresh);
    client_game::QueryPrice query;
    query.set_itemid(_item_id());
    send(GameCommand::query_price, query);
    draw_ui();
    return true;
}

int ItemUsesLayer::_item_id() const {
    return _kind == ITEM_TYPE::energy ? item_id::energy_potion : item_id::vigor_potion;
}

void ItemUsesLayer::draw_ui() {
    show_text(*_panel, "LabelBMFont_has_number", Player::instance()->bag->count(_item_id()));
    // Shows 0 at first, as _price is filled only by refresh.
    show_text(*_buy, "LabelBMFont_price", _price);
    if (const MetaItem* const item = MetaData::instance()->get_item(_item_id())) {
        show_text(*_panel, "LabelBMFont_33845", item->name);
        show_text(*_panel, "LabelBMFont_des", item->des);
        show_icon(_panel->get<Image>("img_item"), *item);
    }
}

void ItemUsesLayer::refresh(int price) {
    _price = price;
    _buy->set_touchable(true);
    show_text(*_buy, "LabelBMFont_price", price);
}

void ItemUsesLayer::use_btn_click() {
    const PlayerBag& bag = *Player::instance()->bag;
    for (const auto& potion : bag.get_all(item_type::potions)) {
        // The potions come as one group, so those of the other kind are passed over.
        if (potion->meta->id != _item_id()) continue;
        client_game::UseItemForPlayer request;
        // The request names the potion by its place in the bag, not by its id.
        request.set_idx(bag.slot_of(potion->id()));
        send(GameCommand::use_item_for_player, request);
    }
    close();
}

void ItemUsesLayer::buy_btn_click() {
    // Gold equal to the price is enough: at a price of 50, 49 gold brings the tip and leaves the
    // popup open, while 50 sends the order.
    if (Player::instance()->gold < _price)
        return TipsMsg::instance()->show(tip::not_enough, Localization::instance()->gold_name);
    send(_kind == ITEM_TYPE::energy ? GameCommand::buy_energy : GameCommand::buy_vigor);
    close();
}

bool ChargeLayer::init() {
    Widget& root = add_layout("scene/main_ui/gold_notice.ExportJson");
    on_tap(root.get<Button>("Button_close"), &ChargeLayer::close, Feedback::none);
    // No channel takes payments, so the button only gives under the finger.
    on_tap(
        root.get<Button>("Button_recharge"), [] {}, Feedback::press);
    return true;
}
