// Samples of the equipment list, its operations, its dialogs and the choosers.
#include "Classes/model/Player.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentChoosers.h"
#include "Classes/ui/item/EquipmentUI.h"
#include "Classes/ui/item/OneEquipmentLayer.h"
#include "tools/driver/Screens.h"

namespace {

// The constructor's argument is the best weapon in the bag.
template <class T>
driver::Sample for_spare_weapon() {
    // The search runs when the sample is opened, not when the area is built, so it sees the bag of
    // the player then signed in.
    return driver::screen<T>([](driver::Harness& game) {
        const std::vector<EquipVo> weapons = Player::instance()->get_all_equipment_vo(slot_type::weapon);
        // Finds the first weapon that isn't worn, which is the best one only as long as the list
        // comes best first.
        const auto spare = std::ranges::find(weapons, false, &EquipVo::is_worn);
        // Also reached when there are weapons but all of them are worn. The error stops the sample
        // before the end iterator is read.
        if (spare == weapons.end()) throw driver::DriveError("the bag holds no weapon");
        open_screen<T>(driver::hub(game), {}, *spare);
    });
}

const driver::Area equipment_screens{
    driver::by_taps<EquipmentUI>({"MainUI/button_equip"}),
    driver::by_taps<OneEquipmentLayer>({"MainUI/button_equip", "EquipmentUI/Button_scale"}),
    driver::by_taps<EquipOpLayer>({"MainUI/button_equip", "EquipmentUI/Button_enhance"}),
    driver::screen<ChooseInsertGemLayer>([](driver::Harness& game) {
        // Unlike for_spare_weapon, this takes the first weapon whether worn or not, and with no
        // weapons it still opens the chooser, on an empty address.
        const std::vector<EquipVo> weapons = Player::instance()->get_all_equipment_vo(slot_type::weapon);
        open_screen<ChooseInsertGemLayer>(
            driver::hub(game), {}, weapons.empty() ? EquipAddress() : EquipAddress::of(weapons.front()), 0);
    }),
    driver::screen<ChangeEquipLayer>([](driver::Harness& game) {
        open_screen<ChangeEquipLayer>(driver::hub(game), {}, slot_type::armour,
                                      Player::instance()->main_chess_id);
    }),
    for_spare_weapon<ComfirmLayer>(),
    for_spare_weapon<RongLianLayer>(),
};

}  // namespace
