// Samples of the bag, casting and their popups.
#include "Classes/net/GameSession.h"
#include "Classes/ui/item/BagLayer.h"
#include "Classes/ui/item/BagPopups.h"
#include "Classes/ui/item/MakeEquipLayer.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Shared/GameIds.h"
#include "tools/driver/Screens.h"

namespace {

// Shows the treasure layer with a made-up purchase. The layer opens before the signal is raised,
// because a signal reaches only those connected by then.
void open_bought_box(driver::Harness& game) {
    open_screen<RandomBagTreasureLayer>(driver::hub(game), RandomBagTreasureLayer::placement);
    client_game::BuyACK ack;
    // The entry belongs to ack, so the reference is good only while ack lives.
    client_game::LootInfo& found = *ack.add_items();
    found.set_itemid(item_id::xp_transfer);
    found.set_num(1);
    GameSession::buy_random_box_sig(ack);
}

// Taps run in order. Button_Gem comes first for the gem popups, since the same
// BagLayer/Button_scale opens another popup without it.
const driver::Area bag_screens{
    driver::by_taps<BagLayer>({"MainUI/button_bag"}),
    driver::by_taps<OneBagLayer>({"MainUI/button_bag", "BagLayer/Button_scale"}),
    driver::by_taps<BagGemInfo>({"MainUI/button_bag", "Button_Gem", "BagLayer/Button_scale"}),
    driver::by_taps<GemBagLayer>({"MainUI/button_bag", "Button_Gem", "BagLayer/Button_use"}),
    driver::by_taps<MakeEquipLayer>({"MainUI/button_casting"}),
    driver::over_hub<RandomBagItemsLayer>(item_id::first_charge_gift),
    driver::screen<RandomBagTreasureLayer>(open_bought_box),
};

}  // namespace
