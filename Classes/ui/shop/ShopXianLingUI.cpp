/*
 * Shows the market's offers and lets the player buy each one or pay to renew them all. An offer
 * reads as sold either by the server's count or by an order in _orders that has not failed, so a
 * purchase shows before any new list arrives. Each list received restocks the wares and empties
 * _orders, while a refusal redraws the cells in place.
 */
#include "Classes/ui/shop/ShopXianLingUI.h"

#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Engine/io/Log.h"

namespace {

constexpr int refresh_price = 20;  // gold

// Gives no value for a currency it does not know, which can_pay() tells apart from a balance of
// zero.
std::optional<int> funds_in(int price_type) {
    const Player& player = *Player::instance();
    switch (price_type) {
        case item_id::money: return player.money;
        case item_id::gold: return player.gold;
        case item_id::honor: return player.honor;
        default: return std::nullopt;
    }
}

// Whatever is neither gold nor money gets the name of honor. can_pay() asks only after a known
// balance fell short, so an unknown type does not reach this.
const std::string& currency_name(int price_type) {
    const Localization& texts = *Localization::instance();
    if (price_type == item_id::gold) return texts.gold_name;
    return price_type == item_id::money ? texts.money_name : texts.honor_name;
}

// Tells the player if not. A price in an unknown currency is left to the server.
bool can_pay(int price_type, int price) {
    // An unknown currency stands in as exactly the price, so the test passes. With 15 gold against
    // a price of 20 it fails and the tip is shown.
    if (funds_in(price_type).value_or(price) >= price) return true;
    TipsMsg::instance()->show(tip::not_enough, currency_name(price_type));
    return false;
}

}  // namespace

bool ShopXianLingUI::init() {
    _table = &_make_table(_add_layout("scene/main_ui/activity4-1.ExportJson", "ListView_commodity"));
    on_tap(root().get<Button>("Button_free_gold"), &ShopXianLingUI::btn_refresh_click,
           Feedback::press_and_sound);
    show_text(root(), "Label_refresh_price", refresh_price);
    listen(GameSession::get_market_sales_info_sig, &ShopXianLingUI::draw_ui);
    // An offer whose purchase failed is for sale again.
    listen(GameSession::refusal_sig, [this] { reload_in_place(*_table); });
    refresh();
    send(GameCommand::market_sales);
    return true;
}

void ShopXianLingUI::draw_ui(const client_game::MarketSales& market) {
    _stock(market.sales());
    // The orders belong to the offers of the previous list; from here the new counts decide what
    // is sold.
    _orders.clear();
    _table->reload();
}

void ShopXianLingUI::_fill_cell(Widget& cell, int index) {
    ShopScreen::_fill_cell(cell, index);
    const client_game::Sale& sale = _wares().at(index).sale;
    // Only logs: the cell is still filled, and with an unknown type all three currency pictures
    // stay hidden.
    if (!item_id::is_currency(sale.pricetype())) engine::log::error("Assert failed: No this price type!");
    cell.get("img_money").set_visible(sale.pricetype() == item_id::money);
    cell.get("img_gold").set_visible(sale.pricetype() == item_id::gold);
    cell.get("img_honor").set_visible(sale.pricetype() == item_id::honor);

    const bool sold = _is_sold(sale);
    set_available(cell.get<Button>("Button_buy"), !sold);
    cell.get("img_sold").set_visible(sold);
}

// An order that is still under way counts as sold, which keeps the button from buying the same
// offer twice. Once the order is marked failed, only the count decides.
bool ShopXianLingUI::_is_sold(const client_game::Sale& sale) const {
    const std::shared_ptr<const Order> order = value_or_empty(_orders, sale.id());
    return sale.count() <= 0 || (order && !order->failed);
}

void ShopXianLingUI::refresh() {
    const Player& player = *Player::instance();
    show_text(root(), "Label_gold", player.gold);
    show_text(root(), "Label_money", player.money);
    show_text(root(), "Label_honor", player.honor);
}

void ShopXianLingUI::btn_buy_click(const Ware& ware) {
    const auto& [sale, item] = ware;
    if (!can_pay(sale.pricetype(), sale.price())) return;

    // A random bag has its own layer, opened before the order exists and given the order
    // afterwards.
    RandomBagTreasureLayer* const box =
        item.type == item_type::random_bag
            ? open_screen<RandomBagTreasureLayer>(*this, RandomBagTreasureLayer::placement)
            : nullptr;
    // Kept under the sale's id before the cells reload, since _is_sold() looks there. A new try
    // after a failure replaces the failed order.
    const auto order = _orders[sale.id()] = send_order(sale, {.command = GameCommand::market_buy});
    if (box) box->show_order(order);
    // The common popup is for plain items only. A random bag shows its order in the layer above,
    // and a fixed bag gets neither.
    if (item.type != item_type::random_bag && item.type != item_type::fixed_bag) add_item_bought(order);
    reload_in_place(*_table);
}

void ShopXianLingUI::btn_refresh_click() {
    if (!can_pay(item_id::gold, refresh_price)) return;
    // The renewal goes out before the request for the list, whose arrival then redraws the table
    // through draw_ui().
    send(GameCommand::refresh_market);
    send(GameCommand::market_sales);
}
