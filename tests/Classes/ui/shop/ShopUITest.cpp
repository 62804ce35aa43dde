/*
 * Plays the gold shop and the honor shop with their choosers, confirmations and loot popups
 * against a sandbox server. A purchase counts in player.buy_times as soon as it is sent, a refusal
 * takes it back, and the loot popup of a slow purchase appears with a later update of the role.
 * The tests steer that timing: ignore_next leaves a request unanswered, push delivers an answer of
 * the test's own, and change_a_currency causes an update. Both shops keep their last list in a
 * static cache, which visit_with overwrites to show chosen wares.
 */
#include "Classes/ui/shop/ShopUI.h"

#include "Classes/bridge/LoginManager.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/shop/ShopHonorUI.h"
#include "tests/Classes/ui/shop/ShopTest.h"

namespace {

using client_game::Sale;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int coin_purse = 33202;
constexpr int travellers_bundle = 33201;

class ShopUITest : public ShopTest {
protected:
    // Opens the shop on a list of the test's own. Purchases still go to the sandbox, at its prices.
    void visit_with(const std::vector<Sale>& sales, const std::string& tab = "ShopUI") {
        client_game::Sales list;
        // The server would find this flag out of date and the client would then fetch the real
        // list, which is why the flag request below gets no answer.
        list.set_flag("scripted");
        list.mutable_sale()->Add(sales.begin(), sales.end());
        ShopUI::shop_data_cache = ShopHonorUI::shop_data_cache = list;
        ignore_next(GameCommand::shop_modify_flag);
        // The way to the honor tab takes one list request and one flag request more. Each needs
        // its own ignore_next, as it does where a test switches tabs by hand.
        if (tab == "ShopHonorUI") {
            ignore_next(GameCommand::sales);
            ignore_next(GameCommand::shop_modify_flag);
        }
        visit(tab);
        // Drops the requests of the opening, so that a test starts with an empty record.
        take_requests();
    }

    // A sale without this has no daily limit, and the chooser then shows 10000000 as what is left.
    static Sale limited(Sale sale, int limit) {
        sale.set_limittype(Sale::DAILY_RESET);
        sale.set_limitnum(limit);
        return sale;
    }

    std::string count_after(const std::string& button) {
        tap("BatchBuyUI/" + button);
        return text("BatchBuyUI/LabelBMFont_number");
    }

    // Relies on the chooser opening at a count of 1. Boxes open a confirmation instead and cannot
    // be bought this way.
    void buy_one(int place) {
        buy(place);
        tap("BatchBuyUI/Button_buy");
    }

    // Reads the client's own count, which can be ahead of the server's while a purchase is
    // unanswered.
    int potions_bought() { return value_or_empty(player.buy_times, item_id::energy_potion); }
};

TEST_F(ShopUITest, TheListIsAskedForAgainOnlyWhenItsFlagHasChanged) {
    visit("ShopUI");
    // With an empty cache the list is requested directly, without asking for the flag first.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::sales));
    EXPECT_EQ(text("ShopUI/LabelBMFont_gold"), concat(player.gold));
    const std::vector<std::string> prices = column("LabelBMFont_price");
    tap("ShopUI/button_close");
    EXPECT_FALSE(shows("ShopUI"));

    visit("ShopUI");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::shop_modify_flag));
    EXPECT_EQ(column("LabelBMFont_price"), prices);

    // A VIP level more raises the day's limits, from 10 for the first ware.
    edit_role([](sandbox::Role& role) { role.info.set_viplv(role.info.viplv() + 1); });
    visit("ShopUI");
    // The flag is asked for first, and the list follows because the flag no longer matches the
    // cached one.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::shop_modify_flag, GameCommand::sales));
    buy(0);
    EXPECT_EQ(text("Label_bug_number"), "11");
    tap("BatchBuyUI/Button_buy");
    tap("LootGoodLayer/Button_continue");
    expect_state_equals_server();

    // Visits the honor tab too, so that both caches have been in use before the logout has to
    // empty them.
    tap("ShopUI/Button_gift");
    frame();
    LoginManager::instance()->logout();
    EXPECT_EQ(ShopUI::shop_data_cache.ByteSizeLong() + ShopHonorUI::shop_data_cache.ByteSizeLong(), 0u);
}

TEST_F(ShopUITest, EachTabShowsItsOwnCurrencyAndLeavesOutWhatHasNoRow) {
    // The prices 1 to 5 serve as labels that tell which sales got a cell.
    visit_with({sale_of(item_id::xp_book, item_id::honor, 1),
                sale_of(item_id::recast_stone, item_id::gold, 2), sale_of(unknown_item, item_id::gold, 3),
                sale_of(item_id::xp_transfer, item_id::money, 4), sale_of(coin_purse, item_id::gold, 5)});
    EXPECT_TRUE(log.take("no item 424242"));
    // Sale 1 belongs to the honor tab, 3 has no item and 4 is priced in coins, which leaves 2 and
    // 5 at places 0 and 1.
    EXPECT_THAT(column("LabelBMFont_price"), ElementsAre("2", "5"));

    buy(1);
    EXPECT_EQ(text("BatchBuyUI/LabelBMFont_name"), "Coin Purse");
    tap("BatchBuyUI/Button_quite");
    // A tap on the picture explains the ware: the purse lists its possible contents, while the
    // plain item at place 0 gets an introduction.
    tap_at(center_of("ShopUI/img_goods[1]"));
    tap("ShopUI/RandomBagItemsLayer/Button_close");
    tap_at(center_of("ShopUI/img_goods[0]"));
    tap("ShopUI/LootItemIntroLayer/Button_close");

    ignore_next(GameCommand::sales);
    ignore_next(GameCommand::shop_modify_flag);
    tap("ShopUI/Button_gift");
    EXPECT_FALSE(shows("ShopUI"));
    EXPECT_THAT(column("LabelBMFont_price"), ElementsAre("1"));
    tap_at(center_of("ShopHonorUI/img_goods"));
    tap("ShopHonorUI/LootItemIntroLayer/Button_close");

    tap("ShopHonorUI/Button_shop");
    // Takes out a repeated warning if there is one. The result is not checked, so the test holds
    // either way.
    log.take("no item 424242");
    EXPECT_FALSE(shows("ShopHonorUI"));
    EXPECT_EQ(node("ShopUI").tag(), hub_tag::shop);
}

TEST_F(ShopUITest, BuysSinglyAndInABatchUpToTheLimit) {
    visit("ShopUI");
    const int gold = player.gold;
    buy_one(0);
    EXPECT_EQ(text("ShopUI/LootGoodLayer/LabelBMFont_has_number"), "1");
    // One potion costs 20. The batch of 9 below adds 180, which makes the 200 that are gone at the
    // end.
    EXPECT_EQ(text("ShopUI/LabelBMFont_gold"), concat(gold - 20));
    tap("LootGoodLayer/Button_continue");

    buy(0);
    EXPECT_EQ(text("Label_bug_number"), "9");
    EXPECT_EQ(count_after("Button_max"), "9");
    EXPECT_EQ(text("img_gold/cost"), "180");
    tap("BatchBuyUI/Button_buy");
    EXPECT_EQ(text("LootGoodLayer/LabelBMFont_has_number"), "9");
    tap("LootGoodLayer/Button_continue");
    EXPECT_EQ(player.gold, gold - 200);

    buy(0);
    // The limit of 10 is used up (1 + 9), so no button may lift the count above 0, not even the
    // one for the minimum.
    for (const char* button : {"Button_plus", "Button_max", "Button_min", "Button_reduction"})
        EXPECT_EQ(count_after(button), "0") << button;
    // Clears the record of the earlier purchases, so that the check below sees just the tap at a
    // count of 0.
    take_requests();
    tap("BatchBuyUI/Button_buy");
    EXPECT_THAT(take_requests(), IsEmpty());
    EXPECT_TRUE(shows("BatchBuyUI"));
    EXPECT_TRUE(tip_shows("You cannot buy any more of this now."));
    expect_state_equals_server();
}

TEST_F(ShopUITest, TheCountStepsByFiveWithinWhatCanBeBought) {
    edit_role([](sandbox::Role& role) { role.info.set_gold(250); });
    // Written to the client alone: 7 bought against a limit of 3 must read as 0 left and not as
    // -4.
    player.buy_times[item_id::energy_potion] = 7;
    visit_with({sale_of(item_id::xp_book, item_id::gold, 30),
                sale_of(item_id::recast_stone, item_id::gold, 0),
                limited(sale_of(item_id::energy_potion, item_id::gold, 1), 3)});
    buy(0);
    EXPECT_EQ(text("Label_bug_number"), "10000000");
    // From 1 a step up goes to 5 and not to 6, and 5 - 5 stops at 1. The maximum is what the gold
    // pays for, 250 / 30 = 8, but a step up may pass it, as the 10 shows. From 8 a step down gives
    // 3.
    const std::pair<const char*, const char*> steps[] = {
        {"Button_plus", "5"}, {"Button_plus", "10"},     {"Button_reduction", "5"}, {"Button_reduction", "1"},
        {"Button_max", "8"},  {"Button_reduction", "3"}, {"Button_min", "1"}};
    for (const auto& [button, expected] : steps) EXPECT_EQ(count_after(button), expected) << button;
    tap("BatchBuyUI/Button_close");

    buy(1);  // free
    // A price of 0 gives no bound by gold, so the maximum is the chooser's own 99, and a step up
    // stays there.
    EXPECT_EQ(count_after("Button_max"), "99");
    EXPECT_EQ(count_after("Button_plus"), "99");
    tap("BatchBuyUI/Button_close");

    buy(2);  // already bought beyond its limit
    EXPECT_EQ(text("Label_bug_number"), "0");
    EXPECT_EQ(count_after("Button_plus"), "0");
}

TEST_F(ShopUITest, OneGoldShortOfThePriceOpensTheNotice) {
    visit("ShopUI");
    // The potion costs 20. With 19 the notice opens in place of the chooser, and with 20 the
    // purchase goes through and leaves 0.
    edit_role([](sandbox::Role& role) { role.info.set_gold(19); });
    EXPECT_EQ(text("ShopUI/LabelBMFont_gold"), "19");
    buy(0);
    tap("ShopUI/ChargeLayer/Button_close");
    edit_role([](sandbox::Role& role) { role.info.set_gold(20); });
    buy_one(0);
    EXPECT_EQ(player.gold, 0);
    expect_state_equals_server();
}

// The chooser leaves the total to the server, which refuses a batch that the gold does not cover.
TEST_F(ShopUITest, ABatchBeyondTheGoldIsRefusedAndCountsForNothing) {
    visit("ShopUI");
    edit_role([](sandbox::Role& role) { role.info.set_gold(50); });
    const int bought = potions_bought();
    buy(0);
    // 5 potions at 20 make 100, twice the gold at hand. The first one is affordable, so the
    // chooser opens and no notice comes.
    EXPECT_EQ(count_after("Button_plus"), "5");
    EXPECT_EQ(text("img_gold/cost"), "100");
    tap("BatchBuyUI/Button_buy");
    EXPECT_TRUE(tip_shows("Not enough Gold."));
    // The count went up when the batch was sent, so this holds only if the refusal took all 5
    // back.
    EXPECT_EQ(potions_bought(), bought);
    change_a_currency();
    EXPECT_FALSE(shows("LootGoodLayer"));
    EXPECT_EQ(text("ShopUI/LabelBMFont_gold"), "50");
    expect_state_equals_server();
}

TEST_F(ShopUITest, ABoxIsOpenedInThePopupOfItsKind) {
    const std::array<std::string, 3> kinds[] = {{"img_box2", "LootFormulaLayer", "LabelBMFont_material_name"},
                                                {"img_box1", "LootGemLayer", "LabelBMFont_goods_name"},
                                                {"img_box3", "LootGoodLayer", "LabelBMFont_goods_name"}};
    // The purchases are charged at the sandbox's prices, so the prices given here must equal them
    // for the sum of 200 + 60 + 40 = 300 to come out.
    visit_with({sale_of(item_id::formula_box, item_id::gold, 200),
                sale_of(item_id::gem_box, item_id::gold, 60),
                sale_of(item_id::first_goods_box + 1, item_id::gold, 40)});
    const int gold = player.gold;
    for (int place = 0; const auto& [picture, popup, name] : kinds) {
        buy(place++);
        // Exactly one picture may show, the one of this kind; a picture left from the previous
        // round would fail here.
        for (const auto& other : kinds) EXPECT_EQ(shows(other[0]), other[0] == picture) << popup;
        tap("ComfirmBuyLayer/Button_buy");
        EXPECT_FALSE(shows("ComfirmBuyLayer"));
        EXPECT_NE(text("ShopUI/" + popup + "/" + name), "");
        tap(popup + "/Button_close");
    }
    EXPECT_EQ(player.gold, gold - 300);
    expect_state_equals_server();
}

// A slow link: potions and then a box are bought before the server has answered either.
TEST_F(ShopUITest, ABoxWaitsForItsOwnAnswerWhileAnEarlierPurchaseIsSettled) {
    const MetaData& tables = *MetaData::instance();
    // Any formula from the item table will do as the content of the box.
    const auto formula = std::ranges::find(tables._all_item, item_type::formula,
                                           [](const auto& entry) { return entry.second->type; });
    ASSERT_NE(formula, tables._all_item.end());
    const auto answer = [](int item, int count) {
        client_game::BuyACK ack;
        ack.add_items()->set_itemid(item);
        ack.mutable_items(0)->set_num(count);
        return ack;
    };
    common::Fail refusal;
    // The refusal carries the opcode but no item, so the client can only match it to a purchase by
    // the order in which they were sent.
    refusal.set_opcode(CommandNumber(GameCommand::buy).value());
    const std::string box_name = "ShopUI/LootFormulaLayer/LabelBMFont_material_name";

    visit("ShopUI");
    for (const bool refused : {false, true}) {
        ignore_next(GameCommand::buy);
        buy_one(0);
        buy(2);
        ignore_next(GameCommand::buy);
        tap("ComfirmBuyLayer/Button_buy");
        // The popup opens before the answer. What it reads now is the mark of a box still waiting.
        const std::string empty = text(box_name);

        if (refused) {
            // The first refusal settles the potion, which was sent earlier, and the box keeps
            // waiting. The second one is for the box and closes its popup.
            push(GameCommand::fail, refusal);
            EXPECT_EQ(text(box_name), empty);
            push(GameCommand::fail, refusal);
            EXPECT_FALSE(shows("LootFormulaLayer"));
            continue;
        }
        // The potion's answer must not be taken for the content of the box.
        push(GameCommand::buy, answer(item_id::energy_potion, 1));
        EXPECT_EQ(text(box_name), empty);
        // The update brings up the potion's own popup while the box is still unanswered.
        change_a_currency();
        EXPECT_EQ(text("ShopUI/LootGoodLayer/LabelBMFont_goods_name"),
                  tables.item_name(item_id::energy_potion));
        push(GameCommand::buy, answer(formula->first, 1));
        EXPECT_NE(text(box_name), empty);
        // The box's answer fills its own popup and leaves the potion's as it was.
        EXPECT_EQ(text("ShopUI/LootGoodLayer/LabelBMFont_goods_name"),
                  tables.item_name(item_id::energy_potion));
        tap("LootGoodLayer/Button_continue");
        tap("LootFormulaLayer/Button_close");
    }
}

TEST_F(ShopUITest, ARefusedBoxLeavesNoEmptyPopup) {
    visit("ShopUI");
    buy(2);
    refuse_next(GameCommand::buy, common::Fail::bag_full);
    tap("ComfirmBuyLayer/Button_buy");
    EXPECT_TRUE(tip_shows("Your bag is full."));
    // The popup opens on the tap, ahead of the answer, so the refusal has to remove it.
    EXPECT_FALSE(shows("LootFormulaLayer"));
    expect_state_equals_server();
}

TEST_F(ShopUITest, SlowPurchasesAreShownOneForEachPushAndARefusedOneNever) {
    visit("ShopUI");
    for (const int place : {0, 1, 0}) {
        ignore_next(GameCommand::buy);
        buy_one(place);
    }
    // Both potions count already, although the server has answered none of the three purchases.
    EXPECT_EQ(potions_bought(), 2);

    common::Fail refusal;
    refusal.set_reason(common::Fail::no_reason);
    // A refused chat must leave the purchases alone. The refused purchase then drops the oldest
    // one, the first potion.
    for (const GameCommand refused : {GameCommand::chat, GameCommand::buy}) {
        refusal.set_opcode(CommandNumber(refused).value());
        push(GameCommand::fail, refusal);
    }
    EXPECT_EQ(potions_bought(), 1);

    // What is left appears in the order of buying, one popup for each update: the purchase at
    // place 1, then the second potion.
    for (const int item : {item_id::vigor_potion, item_id::energy_potion}) {
        change_a_currency();
        EXPECT_EQ(count("LootGoodLayer"), 1u);
        EXPECT_EQ(text("LootGoodLayer/LabelBMFont_goods_name"), MetaData::instance()->item_name(item));
        tap("LootGoodLayer/Button_continue");
    }
    // A third update finds nothing more to show, as the refused purchase left the queue.
    change_a_currency();
    EXPECT_FALSE(shows("LootGoodLayer"));
}

TEST_F(ShopUITest, AReconnectDropsOpenPurchasesAndKeepsTheServersCount) {
    visit("ShopUI");
    buy_one(0);
    tap("LootGoodLayer/Button_continue");
    // The second purchase is never answered, so the client counts 2 until the new connection
    // brings the server's 1.
    ignore_next(GameCommand::buy);
    buy_one(0);
    drop_link();
    reconnect();
    change_a_currency();
    EXPECT_EQ(potions_bought(), 1);
    EXPECT_FALSE(shows("LootGoodLayer"));
}

TEST_F(ShopUITest, TheHonorShopCountsInHonorAndLeavesAShortfallToTheServer) {
    edit_role([](sandbox::Role& role) { role.info.set_honor(100); });
    visit("ShopHonorUI");
    buy(0);
    EXPECT_FALSE(shows("BatchBuyUI/img_gold"));
    // One costs 15, so 100 honor pays for 6, which makes 90 and leaves 10.
    EXPECT_EQ(count_after("Button_max"), "6");
    EXPECT_EQ(text("img_honor/cost"), "90");
    tap("BatchBuyUI/Button_buy");
    EXPECT_EQ(text("ShopHonorUI/LootGoodLayer/LabelBMFont_has_number"), "6");
    EXPECT_EQ(text("LabelBMFont_honor"), "10");
    tap("LootGoodLayer/Button_continue");

    // A copy from before the purchase, to compare with after the refusal.
    const std::map<int, int> bought = player.buy_times;
    take_requests();
    buy_one(2);  // limited
    // The 10 honor left do not cover this ware, yet the request goes out; no notice stops it as in
    // the gold shop.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::buy));
    change_a_currency();
    EXPECT_FALSE(shows("LootGoodLayer"));
    // Runs over the present map, since a refused purchase may have left an entry that the copy
    // lacks.
    for (const auto& [item, times] : player.buy_times) EXPECT_EQ(times, value_or_empty(bought, item));
    expect_state_equals_server();
}

TEST_F(ShopUITest, TheHonorShopSellsBoxesAtOnce) {
    visit_with(
        {sale_of(travellers_bundle, item_id::honor, 300), sale_of(item_id::gem_box, item_id::honor, 1)},
        "ShopHonorUI");
    const int honor = player.honor;
    // One tap buys: neither the chooser nor a confirmation comes between, unlike in the gold shop.
    buy(0);
    EXPECT_EQ(text("LabelBMFont_honor"), concat(honor - 300));
    EXPECT_FALSE(shows("LootGoodLayer"));
    buy(1);
    EXPECT_NE(text("ShopHonorUI/RandomBagTreasureLayer/LabelBMFont_item"), "");
    expect_state_equals_server();
}

}  // namespace
