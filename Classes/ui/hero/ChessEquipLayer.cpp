/*
 * Shows one worn piece of equipment and leads on to the screens that enhance or change it. init()
 * finds the piece through its wearer and keeps its id, which the button handlers pass on together
 * with hero and slot.
 */
#include "Classes/ui/hero/ChessEquipLayer.h"

#include "Classes/model/Player.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentChoosers.h"
#include "Classes/ui/item/EquipmentSheet.h"

namespace {

constexpr int above_the_detail = 999;

}  // namespace

bool ChessEquipLayer::init() {
    const std::shared_ptr<Chess> wearer = Player::instance()->get_chess(_chess_id);
    // An unknown hero and an empty slot both end in a null piece, and so in a failed init().
    const std::shared_ptr<Equipment> piece = wearer ? wearer->get_equiped(_slot_type) : nullptr;
    if (!piece) return false;
    _equip_id = piece->id();

    Widget& root = add_layout(equipment_sheet_layout);
    show_equipment_sheet(root, *piece, wearer->name());
    on_tap(root.get<Button>("Button_close"), &ChessEquipLayer::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_enhance"), &ChessEquipLayer::strengthen_btn_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_change"), &ChessEquipLayer::change, Feedback::press_and_sound);
    // No handler is bound to the sell button here, so it is hidden.
    root.get("Button_sell").set_visible(false);
    return true;
}

void ChessEquipLayer::strengthen_btn_click() {
    // ChessInfo::refresh looks for this screen and the one in change() by these tags.
    switch_to<EquipOpLayer>({.z = above_the_detail, .tag = hero_detail_tag::equipment_operation},
                            EquipAddress{_equip_id, _chess_id, _slot_type});
}

void ChessEquipLayer::change() {
    switch_to<ChangeEquipLayer>({.z = above_the_detail, .tag = hero_detail_tag::equipment_change}, _slot_type,
                                _chess_id);
}
