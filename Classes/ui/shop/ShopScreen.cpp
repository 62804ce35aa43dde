/*
 * Holds what the shop's screens share: a table of wares, the way an order is sent, and the popup
 * for what was bought. _add_layout has to run before _make_table, which takes the cell's size and
 * content from _cell. _stock then turns a list of sales into _stocked, and cells and buttons refer
 * to that by index. Orders wait in _bought until a change of the player's numbers is announced.
 */
#include "Classes/ui/shop/ShopScreen.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

std::shared_ptr<const Order> send_order(const client_game::Sale& sale, Order order) {
    client_game::Buy request;
    request.set_id(sale.id());
    request.set_count(order.count);
    send(order.command, request);
    // The order keeps the id of the item, not of the sale, because show_bought_good opens the
    // item's popup by it.
    order.subject_id = sale.itemid();
    return OpenOrders::instance()->place(order);
}

ListView& ShopScreen::_add_layout(std::string_view file, std::string_view list_name) {
    Widget& root = add_layout(file);
    on_tap(root.get("Panel_menu").get<Button>("button_close"), &ShopScreen::close, Feedback::sound);
    listen(GameSession::numerical_change_inform_sig, &ShopScreen::show_bought_good);

    ListView& list = root.get<ListView>(list_name);
    // The template is taken from the list before the list is emptied.
    _cell = RowTemplate(list);
    list.remove_children();
    return list;
}

TableView& ShopScreen::_make_table(ListView& list) {
    constexpr float gap = 3;
    const auto touched = [this](TableCell& cell, TouchPhase phase, Vec2) {
        if (!CommFunction::scale(_cell.in(cell), phase)) return;
        play_click();
        btn_cell_click(_stocked.at(cell.index()).item);
    };
    return replace_with_table(list,
                              {.cell_size = {_cell.size().width + gap, _cell.size().height},
                               .count = [this] { return static_cast<int>(_stocked.size()); },
                               .fill = [this](TableCell& cell) { _fill_cell(_cell.in(cell), cell.index()); },
                               .touched = touched});
}

void ShopScreen::_stock(const google::protobuf::RepeatedPtrField<client_game::Sale>& sales,
                        std::optional<int> price_type) {
    _stocked.clear();
    for (const client_game::Sale& sale : sales) {
        engine::log::debug(sale.pricetype());
        // Without a price_type, sales of every currency are taken. Skipped sales leave no gap: if
        // the second of three is dropped, the third gets index 1 in _stocked.
        if (price_type && sale.pricetype() != *price_type) continue;
        if (const MetaItem* const item = MetaData::instance()->get_item(sale.itemid())) {
            _stocked.push_back({sale, *item});
        } else {
            engine::log::warning("no item ", sale.itemid(), " for the sale ", sale.id());
        }
    }
}

void ShopScreen::_fill_cell(Widget& cell, int index) {
    const auto& [sale, item] = _stocked.at(index);
    // A reused cell may still have the scale that a touch gave it.
    cell.set_scale(1);
    show_name(cell.get<Text>("LabelBMFont_goods_name"), item.name, item.quality);
    show_icon(cell.get<Image>("img_goods"), item);
    show_text(cell, "LabelBMFont_goods_des", item.des);
    show_text(cell, "LabelBMFont_price", sale.price());

    Button& buy = cell.get<Button>("Button_buy");
    buy.set_tag(index);
    const auto buy_ware = [this](Widget& button) {
        // A copy, so that the ware stays valid if _stocked is filled anew during the purchase.
        const Ware ware = _stocked.at(button.tag());
        engine::log::debug(ware.sale.id());
        btn_buy_click(ware);
    };
    on_tap(buy, buy_ware, Feedback::press_and_sound);
}

void ShopScreen::btn_cell_click(const MetaItem& item) {
    open_item_popup(*this, ItemOccasion::on_sale, item.id);
}

void ShopScreen::show_bought_good() {
    refresh();
    // Failed orders are dropped first, so none of them gets a popup. Each call then shows one
    // order at most: if three wait and the first has failed, the second is shown now and the third
    // at the next signal.
    std::erase_if(_bought, [](const auto& order) { return order->failed; });
    if (_bought.empty()) return;
    const std::shared_ptr<const Order> order = _bought.front();
    _bought.pop_front();
    if (auto* const popup = dynamic_cast<PurchasePopup*>(
            open_item_popup(*this, ItemOccasion::bought, order->subject_id, order->count)))
        popup->show_order(order);
}
