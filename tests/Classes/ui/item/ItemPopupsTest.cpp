/*
 * Checks which popup an item brings up on each occasion and where its buttons lead. The popups
 * open over the hub or the stage map, and the tests then press buttons, push server messages or
 * change the player's record and look at what is left on screen. Paths often omit the popup's
 * name, so a popup left open could answer for another.
 */
#include "Classes/data/Localization.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

constexpr int sword = 10005, belt = 12003, gem = 20103, formula = 41004, soul = item_id::soul_of(1020);

class ItemPopups : public HubTest {
protected:
    // Opens the popup over the hub as it stands now. The result is null when the occasion shows
    // nothing for the item or the id is unknown.
    Popup* open(ItemOccasion occasion, int id, int count = 1) {
        return open_item_popup(*MainUI::this_layer, occasion, id, count);
    }

    Player& player = *Player::instance();
};

TEST_F(ItemPopups, EachOccasionChoosesByItsOwnRule) {
    using enum ItemOccasion;
    // The same item leads to different popups by occasion: a gem gets its own when a box is opened
    // but the plain one in a preview, and honor shows up from a box yet not from a stage. An empty
    // name stands for no popup.
    const std::tuple<ItemOccasion, int, std::string_view> cases[] = {
        {box_opened, item_id::gold, "LootMoneyLayer"},
        {box_opened, item_id::honor, "LootGoodLayer"},
        {box_opened, soul, "LootSoulLayer"},
        {box_opened, sword, "LootEquipmentLayer"},
        {box_opened, gem, "LootGemLayer"},
        {stage_drop, item_id::honor, ""},
        {stage_drop, formula, "LootFormulaLayer"},
        {stage_drop, item_id::xp_book, "LootGoodLayer"},
        {box_preview, formula, "LootFormulaLayer"},
        {box_preview, gem, "LootGoodLayer"},
        {quest_reward, formula, "LootGoodLayer"},
        {quest_reward, sword, "LootEquipmentLayer"},
        {bought, sword, "LootEquipForShopLayer"},
        {bought, soul, "LootGoodLayer"},
        {box_ordered, item_id::formula_box, "LootFormulaLayer"},
        {box_ordered, item_id::last_goods_box, "LootGoodLayer"},
        {box_ordered, item_id::gem_box, "LootGemLayer"},
        {on_sale, sword, "LootItemIntroLayer"},
    };
    for (const auto& [occasion, id, expected] : cases) {
        Popup* const popup = open(occasion, id);
        // typeid on a dereferenced base pointer gives the real class, and the pointer has to be
        // tested first. The id is printed to tell which row failed.
        EXPECT_EQ(popup ? engine::class_name(typeid(*popup)) : "", expected) << id;
        if (popup) popup->close();
    }
    // An unknown id opens nothing and is named in the log.
    EXPECT_EQ(open(stage_drop, 777), nullptr);
    EXPECT_TRUE(log.take("777"));
}

TEST_F(ItemPopups, OnlyThePopupThatSellsKeepsRoomForItsButtonBelowTheCard) {
    // The distance from the frame's bottom edge up to the card's. Heights grow upwards, so more
    // room gives a larger number.
    const auto room_below_card = [this](const std::string& popup) {
        return node(popup + "/Panel_item").world_box().bottom() - node(popup + "/frame").world_box().bottom();
    };
    open(ItemOccasion::on_sale, sword);
    wait(1);
    EXPECT_NEAR(room_below_card("LootItemIntroLayer"), 32, 1);
    EXPECT_FALSE(shows("LootItemIntroLayer/Button_sell"));
    tap("LootItemIntroLayer/Button_close");

    tap("MainUI/button_bag");
    tap("BagLayer/Button_scale");
    wait(1);
    const Node& sell = node("OneBagLayer/Button_sell");
    // The room must hold the button and the usual margin: a button 60 high needs more than 92. The
    // next check makes sure that it lies wholly below the card.
    EXPECT_GT(room_below_card("OneBagLayer"), sell.world_box().size.height + 32);
    EXPECT_LT(sell.world_box().top(), node("OneBagLayer/Panel_item").world_box().bottom());
}

TEST_F(ItemPopups, OnlyAnOwnedPieceShowsItsGrowthAndTheWayToWearIt) {
    const EquipVo piece = player.get_all_equipment_vo(slot_type::belt).front();
    // The id is that of a belt the player owns, yet as a quest reward its growth is unknown and
    // there is no button to wear it. The occasion decides, not what is in the bag.
    open(ItemOccasion::quest_reward, piece.meta_id);
    EXPECT_EQ(text("LabelBMFont_equip_grouth"), "?");
    EXPECT_EQ(text("LabelBMFont_attr_kind"), Localization::instance()->attr_des(attribute::hp));
    EXPECT_FALSE(shows("img_pinjie") || shows("Button_wear") || shows("Button_continue"));
    tap("LootEquipmentLayer/Button_close");

    open(ItemOccasion::stage_drop, piece.meta_id);
    EXPECT_EQ(text("LabelBMFont_equip_grouth"), concat(piece.gv));
    EXPECT_TRUE(shows("img_pinjie"));
    // Wearing goes to the hero screen and closes the popup behind it.
    tap("Button_wear");
    EXPECT_TRUE(shows("ChessInfo") && !shows("LootEquipmentLayer"));
}

TEST_F(ItemPopups, AnOrderedBoxShowsItsFirstItemOrGoesWhenRefused) {
    open(ItemOccasion::box_ordered, item_id::gem_box);
    // The popup is open before the answer comes. The answer lists two items, and the first one's 4
    // is shown, not the second one's 9.
    push(GameCommand::buy, whole_message<client_game::BuyACK>(
                               concat("items { itemId: ", gem, " num: 4 } items { itemId: 1 num: 9 }")));
    EXPECT_EQ(text("LootGemLayer/LabelBMFont_has_number"), "4");
    // A failure after the answer belongs to something else, so the popup must still be there for
    // the next tap. Before the answer, as below, it means that the order was refused, and the
    // popup closes.
    push(GameCommand::fail, whole_message<common::Fail>());
    tap("LootGemLayer/Button_continue");

    open(ItemOccasion::box_ordered, item_id::gem_box);
    push(GameCommand::fail, whole_message<common::Fail>());
    EXPECT_FALSE(shows("LootGemLayer"));
}

TEST_F(ItemPopups, AFormulaLeadsToCastingOnlyPastItsGate) {
    player.pve_stars[difficulty::easy].erase(gate::casting);
    open(ItemOccasion::stage_drop, formula);
    tap("Button_plunder");
    EXPECT_THAT(texts("MainUI"), Contains(Localization::instance()->error_des(tip::casting_locked)));
    // The popup stayed open after the refusal and is not built anew. The second tap therefore
    // shows that the gate is checked at the moment of tapping.
    player.update_pve_record(gate::casting, 1, difficulty::easy);
    tap("Button_plunder");
    EXPECT_FALSE(shows("LootFormulaLayer"));
}

TEST_F(ItemPopups, AnActivitysItemLeadsAwayFromTheStageMap) {
    tap("Button_pve");
    // Opened over the stage map on purpose: going to the activity must remove the map and not
    // merely cover it.
    open_screen<LootActivityLayer>(node("PveLayer"), {}, item_id::xp_book, 1);
    tap("Button_check");
    EXPECT_FALSE(shows("PveLayer"));
    EXPECT_TRUE(shows("ActivityLayer"));
}

TEST_F(ItemPopups, AListShowsEightItemsAtMostAndClosesOnAnyTap) {
    // One length below the limit of eight and one above it: 3 items give 3 labels, 10 give 8.
    for (const std::size_t length : {3, 10}) {
        // The parentheses matter: they make a list of that many equal pairs.
        open_screen<LootBoxLayer>(*MainUI::this_layer, {}, std::vector(length, std::pair(belt, 2)));
        EXPECT_EQ(count("Label_item_number"), std::min<std::size_t>(length, 8));
        // A tap in the middle of the screen is enough; no button has to be hit.
        tap_at(screen_center);
        EXPECT_FALSE(shows("LootBoxLayer"));
    }
}

TEST_F(ItemPopups, WithoutAPotionARefillIsBoughtOnceItsPriceIsKnown) {
    edit_role([](sandbox::Role& role) {
        // Spends as many potions as the role has, so buying is the one way left.
        role.pay({item_id::vigor_potion, role.count_of(item_id::vigor_potion)});
    });
    tap("Button_team_info");
    // With the price question left unanswered the button is there but cannot be pressed, as the
    // cost is not known yet.
    ignore_next(GameCommand::query_price);
    tap("Button_buy_tili");
    EXPECT_EQ(last_request<client_game::QueryPrice>(GameCommand::query_price).itemid(),
              item_id::vigor_potion);
    EXPECT_FALSE(shows("img_notice1") || shows("Button_use") || node("Button_buy_use").is_touchable());

    push(GameCommand::query_price, whole_message<client_game::QueryPriceACK>("price: 30"));
    shot("refill");
    take_requests();
    // One below the price of 30 sends nothing; exactly 30 buys and closes the layer. The gold is
    // set in the client alone.
    player.gold = 29;
    tap("Button_buy_use");
    EXPECT_THAT(take_requests(), IsEmpty());
    player.gold = 30;
    tap("Button_buy_use");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::buy_vigor));
    EXPECT_FALSE(shows("ItemUsesLayer"));
}

}  // namespace
