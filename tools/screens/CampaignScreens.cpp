/*
 * Builds samples of the story, the stage map, the sweep and the popups for loot and item use.
 * Screens with a way in from the hub are tapped open, and most popups are put straight over the
 * hub with an id and an amount.
 */
#include "Classes/ui/battle/StoryLayer.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/mode/DetailSmallStageLayer.h"
#include "Classes/ui/mode/PveLayer.h"
#include "Classes/ui/mode/SweepFightLayer.h"
#include "tools/driver/Screens.h"

namespace driver {
namespace {

constexpr int halberd = 10004, ruby = 20103, armour_formula = 41004, handbook = 70002, tea = 80301;
// This is a hero's id, not an item's: soul_of turns it into the id of the soul item that the
// popups take.
constexpr int whitemane = 1020;

const Area campaign_screens{
    as_scene<StoryLayer>(story_id::before_battle).ready_after(2),
    by_taps<PveLayer>({"MainUI/Button_pve"}),
    by_taps<DetailSmallStageLayer>({"MainUI/Button_pve", "Button_stage[9]"}),
    over_hub<SweepFightLayer>(gate::tactics_upgrade),

    over_hub<ItemUsesLayer>(ItemUsesLayer::ITEM_TYPE::energy),
    over_hub<ChargeLayer>(),
    over_hub<LootGoodLayer>(item_id::xp_transfer, 3),
    over_hub<LootGemLayer>(ruby, 2),
    over_hub<LootFormulaLayer>(armour_formula, 1),
    over_hub<LootPassiveBookLayer>(handbook, 1),
    over_hub<LootSoulLayer>(item_id::soul_of(whitemane), 2),
    over_hub<LootMoneyLayer>(item_id::money, 5000),
    screen<LootActivityLayer>([](Harness& game) {
        // This popup opens on the stage map instead of the hub, so the tap has to come first: the
        // PveLayer node is looked up right after it.
        game.tap("MainUI/Button_pve");
        open_screen<LootActivityLayer>(game.node("PveLayer"), {}, tea, 1);
    }),
    over_hub<LootEquipmentLayer>(halberd, 1, true),
    over_hub<LootEquipForShopLayer>(halberd, 1),
    over_hub<LootItemIntroLayer>(halberd),
    over_hub<LootBoxLayer>(std::vector<std::pair<int, int>>{{item_id::money, 20'000},
                                                            {item_id::gold, 50},
                                                            {halberd, 1},
                                                            {ruby, 2},
                                                            {item_id::soul_of(whitemane), 10}}),
};

}  // namespace
}  // namespace driver
