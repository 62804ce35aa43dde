/*
 * Lists the wares sold for honor, and lets the type of the item decide how it is bought: bags are
 * ordered at once, and for the rest a popup asks how many.
 */
#include "Classes/ui/shop/ShopHonorUI.h"

#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Classes/ui/shop/BuyLayers.h"
#include "Classes/ui/shop/ShopUI.h"

ShopHonorUI::ShopHonorUI() : ShopTab(shop_data_cache, item_id::honor) {}

bool ShopHonorUI::init() {
    _table = &_make_table(_add_tab_layout("scene/main_ui/honor_shop.ExportJson", "ListView_shop"));
    // The button of the tab in view stays lit and takes no tap.
    root().get<Button>("Button_gift").set_highlighted(true).set_touchable(false);
    on_tap(root().get<Button>("Button_shop"), &ShopHonorUI::btn_shop_click, Feedback::sound);
    // Sent after the table is made, because _draw_wares reloads it.
    send(GameCommand::sales);
    return true;
}

void ShopHonorUI::refresh() {
    show_text(root(), "LabelBMFont_honor", Player::instance()->honor);
}

// Whether the honor is enough is left to the server.
void ShopHonorUI::btn_buy_click(const Ware& ware) {
    switch (ware.item.type) {
        case item_type::random_bag: {
            auto* const popup = open_screen<RandomBagTreasureLayer>(*this, RandomBagTreasureLayer::placement);
            const auto order = send_order(ware.sale);
            // The order has gone out by now, with or without a popup to show it.
            if (popup) popup->show_order(order);
            break;
        }
        case item_type::fixed_bag: send_order(ware.sale); break;
        default: open<BatchBuyUI>(ware, BatchBuyUI::PRICE_TYPE::honor);
    }
}

void ShopHonorUI::btn_shop_click() {
    switch_to<ShopUI>(hub_placement(hub_tag::shop));
}
