/*
 * Shows the rewards of the first charge and leads from one panel to the next: the first opens the
 * recharge panel, and that one opens the VIP panel.
 */
#include "Classes/ui/shop/RechargeLayers.h"

#include "Classes/data/Lookup.h"
#include "Classes/model/Item.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/shop/VIPInfoLayer.h"

bool RechargeFirstLayer::init() {
    Widget& root = add_layout("scene/main_ui/first_recharge.ExportJson");
    on_tap(root.get<Button>("Button_close"), &RechargeFirstLayer::close, Feedback::none);
    on_tap(root.get<Button>("Button_recharge"), &RechargeFirstLayer::recharge_btn_click, Feedback::press);
    draw_ui();
    return true;
}

void RechargeFirstLayer::draw_ui() {
    constexpr int places = 4;
    const auto gift = ItemFactory::instance()->sample<FixedBag>(item_id::first_charge_gift);
    // The item must exist as a fixed box, since its contents are all this panel has to show.
    // Otherwise the exception leaves init before the panel is done.
    if (!gift) throw engine::BuildError("the first charge's gift is no fixed box");

    const auto rewards = gift->item_contained();
    for (int place = 0; place < places; ++place) {
        Image& icon = root().get<Image>(concat("img_item", place + 1));
        // A place beyond the list gives a null item. With two rewards, places 2 and 3 are empty,
        // so img_item3 and img_item4 are hidden.
        const MetaItem* const item = element_or_empty(rewards, place).first;
        icon.set_visible(item != nullptr);
        if (!item) continue;
        icon.set_picture(icon_picture(item->icon));
        icon.get<Image>("img_quality").set_picture(quality_picture(item->quality));
    }
}

void RechargeFirstLayer::recharge_btn_click() {
    open<RechargeLayer>();
}

bool RechargeLayer::init() {
    Widget& root = add_layout("scene/main_ui/recharge.ExportJson");
    on_tap(root.get<Button>("Button_close"), &RechargeLayer::close, Feedback::none);
    on_tap(root.get<Button>("Button_vip_des"), &RechargeLayer::vip_des_btn_click, Feedback::press);
    return true;
}

void RechargeLayer::vip_des_btn_click() {
    open<VIPInfoLayer>();
}
