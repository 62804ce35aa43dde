/*
 * Finishes a purchase that a shop screen has begun. The batch popup keeps its count within what
 * the limit leaves, shows the cost, and hands the order to the shop that is its parent. The box
 * popup buys a single box, and passes the order to another popup, which takes its own place on the
 * parent.
 */
#include "Classes/ui/shop/BuyLayers.h"

#include "Classes/data/Lookup.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

constexpr int step = 5;
constexpr int most_at_once = 99;
constexpr int no_limit = 10'000'000;

}  // namespace

bool BatchBuyUI::init() {
    Widget& root = add_layout("scene/main_ui/batch_buy.ExportJson");
    on_tap(root.get<Button>("Button_close"), &BatchBuyUI::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_quite"), &BatchBuyUI::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_buy"), &BatchBuyUI::btn_buy_click, Feedback::press);
    on_tap(root.get<Button>("Button_reduction"), &BatchBuyUI::btn_reduce_click, Feedback::press);
    on_tap(root.get<Button>("Button_min"), &BatchBuyUI::btn_reduce_min_click, Feedback::press);
    on_tap(root.get<Button>("Button_plus"), &BatchBuyUI::btn_plus_click, Feedback::press);
    on_tap(root.get<Button>("Button_max"), &BatchBuyUI::btn_plus_max_click, Feedback::press);

    const bool for_gold = _price_type == PRICE_TYPE::gold;
    root.get("img_gold").set_visible(for_gold);
    root.get("img_honor").set_visible(!for_gold);
    _cost = &root.get(for_gold ? "img_gold" : "img_honor").get<Text>("cost");

    const auto& [sale, item] = _ware;
    const int bought = value_or_empty(Player::instance()->buy_times, item.id);
    // With a limit of 10 and 3 bought, 7 are left. With 12 bought, max gives 12 and the rest is 0
    // rather than -2, which matters because _choose needs an upper bound that isn't below 0.
    _limit_left = _is_limited() ? std::max(sale.limitnum(), bought) - bought : no_limit;
    show_text(root, "Label_bug_number", _limit_left);
    show_text(root, "LabelBMFont_name", item.name);
    show_icon(root.get<Image>("img_goods"), item);
    // If nothing is left, this becomes 0, and btn_buy_click then shows a tip instead of ordering.
    _choose(1);
    return true;
}

void BatchBuyUI::_choose(int count) {
    _count = std::clamp(count, 0, std::min(_limit_left, most_at_once));
    show_text(root(), "LabelBMFont_number", _count);
    // The product needs 64 bits: 99 pieces at 30,000,000 come to 2,970,000,000, more than a 32-bit
    // int holds.
    _cost->set_text(concat(std::int64_t{_ware.sale.price()} * _count));
}

void BatchBuyUI::btn_reduce_click() {
    // Stops at 1, not at 0: from 12 the count goes to 7, 2 and 1.
    _choose(std::max(_count - step, 1));
}

void BatchBuyUI::btn_plus_click() {
    // The first step from 1 goes to 5 instead of 6, so that the next ones give 10, 15 and so on.
    _choose(_count == 1 ? step : _count + step);
}

void BatchBuyUI::btn_plus_max_click() {
    const Player& player = *Player::instance();
    const int funds = _price_type == PRICE_TYPE::gold ? player.gold : player.honor;
    const int price = _ware.sale.price();
    // Funds of 250 at a price of 100 give 2. A price of 0 can't be divided by, so the count goes
    // to the most at once; the limit applies to both in _choose.
    _choose(price > 0 ? funds / price : most_at_once);
}

void BatchBuyUI::btn_buy_click() {
    if (_count == 0) return TipsMsg::instance()->show(tip::purchase_limit);
    auto* const shop = dynamic_cast<ShopScreen*>(parent());
    if (!shop) return engine::log::error("Assert failed: parent not exsit! (btn_buy_click)");
    shop->add_item_bought(send_order(_ware.sale, {.count = _count, .limited = _is_limited()}));
    close();
}

bool ComfirmBuyLayer::init() {
    Widget& root = add_layout("scene/main_ui/treasure_box.ExportJson");
    on_tap(root.get<Button>("Button_close"), &ComfirmBuyLayer::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_buy"), &ComfirmBuyLayer::btn_buy_click, Feedback::press_and_sound);

    const auto& [sale, box] = _ware;
    root.get("img_box1").set_visible(box.id == item_id::gem_box);
    root.get("img_box2").set_visible(box.id == item_id::formula_box);
    // The third picture stands for every other box, so there is one picture whatever the id.
    root.get("img_box3").set_visible(box.id != item_id::gem_box && box.id != item_id::formula_box);
    show_name(root.get<Text>("Label_box_name"), box.name, box.quality);
    show_text(root, "Label_box_des", box.des);
    show_text(root, "Label_price", sale.price());
    return true;
}

void ComfirmBuyLayer::btn_buy_click() {
    // A box of no known kind counts as a chest of goods.
    auto* popup =
        dynamic_cast<PurchasePopup*>(open_item_popup(*parent(), ItemOccasion::box_ordered, _ware.item.id));
    if (!popup) popup = open_screen<LootGoodLayer>(*parent(), {});
    // The popup is opened before the order is sent, and is then given the order to show. Without a
    // popup the order goes out all the same.
    const auto order = send_order(_ware.sale);
    if (popup) popup->show_order(order);
    close();
}
