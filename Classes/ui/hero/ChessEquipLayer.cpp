#include "Classes/ui/hero/ChessEquipLayer.h"

#include "Classes/model/Player.h"
#include "Classes/ui/item/EquipmentSheet.h"

bool ChessEquipLayer::init() {
    const std::shared_ptr<Chess> wearer = Player::instance()->get_chess(_chess_id);
    const std::shared_ptr<Equipment> piece = wearer ? wearer->get_equiped(_slot_type) : nullptr;
    if (!piece) return false;
    _equip_id = piece->id();

    Widget& root = add_layout(equipment_sheet_layout);
    show_equipment_sheet(root, *piece, wearer->name());
    on_tap(root.get<Button>("Button_close"), &ChessEquipLayer::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_enhance"), &ChessEquipLayer::strengthen_btn_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_change"), &ChessEquipLayer::change, Feedback::press_and_sound);
    root.get("Button_sell").set_visible(false);
    return true;
}

void ChessEquipLayer::strengthen_btn_click() {
    close();
}

void ChessEquipLayer::change() {
    close();
}
