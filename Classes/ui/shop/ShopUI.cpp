/*
 * Shows the gold goods as a list of cells and chooses the popup that a tap opens. The base class
 * calls _draw_wares() and refresh() whenever it draws a list, so init() only binds the layout.
 */
#include "Classes/ui/shop/ShopUI.h"

#include "Classes/model/Player.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Classes/ui/shop/BuyLayers.h"
#include "Classes/ui/shop/ShopHonorUI.h"

ShopUI::ShopUI() : ShopTab(shop_data_cache, item_id::gold) {}

bool ShopUI::init() {
    _list = &_add_tab_layout("scene/main_ui/shop.ExportJson", "ListView_commodity");
    root().get<Button>("Button_shop").set_highlighted(true).set_touchable(false);
    on_tap(root().get<Button>("Button_gift"), &ShopUI::btn_honor_click, Feedback::sound);
    return true;
}

void ShopUI::_draw_wares() {
    // A later list redraws the same screen, so the old cells have to go first.
    _list->remove_children();
    for (int index = 0; const Ware& ware : _wares()) {
        Widget& cell = _cell_template().append_to(*_list);
        cell.set_tag(ware.item.id);
        // Captures the item that the ware refers to, not the ware, so the handler does not depend
        // on the stocked vector.
        on_tap(
            cell, [this, &item = ware.item] { btn_cell_click(item); }, Feedback::press_and_sound);
        _fill_cell(cell, index++);
    }
}

void ShopUI::refresh() {
    show_text(root(), "LabelBMFont_gold", Player::instance()->gold);
}

void ShopUI::btn_buy_click(const Ware& ware) {
    // A price equal to the player's gold can still be paid: 100 against 100 goes on to a buying
    // popup.
    if (ware.sale.price() > Player::instance()->gold) {
        open<ChargeLayer>();
    } else if (ware.item.type == item_type::random_bag) {
        open<ComfirmBuyLayer>(ware);
    } else {
        open<BatchBuyUI>(ware, BatchBuyUI::PRICE_TYPE::gold);
    }
}

void ShopUI::btn_cell_click(const MetaItem& item) {
    if (item.type != item_type::fixed_bag) return ShopTab::btn_cell_click(item);
    open_screen<RandomBagItemsLayer>(*this, RandomBagItemsLayer::placement, item.id);
}

void ShopUI::btn_honor_click() {
    switch_to<ShopHonorUI>({});
}
