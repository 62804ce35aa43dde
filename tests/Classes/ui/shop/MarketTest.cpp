/*
 * Plays the market screen against a sandbox server and compares three things: what the widgets
 * show, which requests left the client, and what the server holds. The fixture opens the screen
 * and takes its opening request out of the record, so a later take_requests() lists just what the
 * test itself caused. Offers are addressed by their place among the cells in view, which is not
 * always their place in the server's list.
 */
#include "tests/Classes/ui/shop/ShopTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MarketTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        visit("ShopXianLingUI");
        EXPECT_THAT(take_requests(), ElementsAre(GameCommand::market_sales));
    }

    int price(int place) { return std::stoi(text(concat("LabelBMFont_price[", place, "]"))); }
    bool is_for_sale(int place) { return node<Widget>(concat("Button_buy[", place, "]")).is_touchable(); }

    void set_funds(int money, int gold, int honor) {
        edit_role([=](sandbox::Role& role) {
            role.info.set_money(money);
            role.info.set_gold(gold);
            role.info.set_honor(honor);
        });
    }

    // Closes the item popup, if one is open.
    bool dismiss_popup() {
        const bool open = shows("ShopXianLingUI/Button_close");
        if (open) tap("ShopXianLingUI/Button_close");
        return open;
    }
};

// The sandbox prices its offers in coins, gold and honor, in turn.
TEST_F(MarketTest, AnOfferInEachCurrencyIsSoldOnceAndOnlyWithTheMeans) {
    // One unit short in each currency, so that a comparison that is off by one would let a
    // purchase through.
    set_funds(price(0) - 1, price(1) - 1, price(2) - 1);
    for (int place = 0; const char* currency : {"Coins", "Gold", "Honor"}) {
        buy(place++);
        EXPECT_TRUE(tip_shows(concat("Not enough ", currency, ".")));
    }
    // The client turns these purchases down by itself; one that reached the server would be
    // recorded here.
    EXPECT_THAT(take_requests(), IsEmpty());

    // The exact price has to be enough. Each purchase empties its own currency and leaves the
    // other two for the next offers.
    set_funds(price(0), price(1), price(2));
    for (int place = 0; const char* label : {"Label_money", "Label_gold", "Label_honor"}) {
        buy(place);
        EXPECT_EQ(text(concat("ShopXianLingUI/", label)), "0");
        EXPECT_TRUE(dismiss_popup());
        EXPECT_FALSE(is_for_sale(place++));
    }
    expect_state_equals_server();

    visit("ShopXianLingUI");
    wait(3);
    shot("market_sold");
    // Places 0 to 2 were bought, so 2 is the last sold offer and 3 the first that is still open.
    EXPECT_EQ(count("img_sold"), 3u);
    EXPECT_FALSE(is_for_sale(2));
    EXPECT_TRUE(is_for_sale(3));
}

TEST_F(MarketTest, ARefusedOfferIsForSaleAgainAndNotShownAsBought) {
    buy(0);
    dismiss_popup();
    refuse_next(GameCommand::market_buy, common::Fail::bag_full);
    buy(1);
    // A popup for a purchase can come with a currency update, so one is caused before checking
    // that the refused offer brings none.
    change_a_currency();
    EXPECT_FALSE(dismiss_popup());
    EXPECT_FALSE(is_for_sale(0));
    EXPECT_TRUE(is_for_sale(1));
    expect_state_equals_server();
}

TEST_F(MarketTest, TwentyGoldBringOtherWares) {
    const std::vector<std::string> wares = column("LabelBMFont_goods_name");
    set_funds(0, 19, 0);
    tap("Button_free_gold");
    EXPECT_TRUE(tip_shows("Not enough Gold."));
    EXPECT_THAT(take_requests(), IsEmpty());

    set_funds(0, 20, 0);
    tap("Button_free_gold");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::refresh_market, GameCommand::market_sales));
    EXPECT_EQ(text("ShopXianLingUI/Label_gold"), "0");
    EXPECT_NE(column("LabelBMFont_goods_name"), wares);
    expect_state_equals_server();
}

TEST_F(MarketTest, AnOfferWithoutAnItemIsLeftOutAndAFixedBoxOpensNoPopup) {
    client_game::MarketSales market;
    market.set_leftseconds(60);
    *market.add_sales() = sale_of(unknown_item, item_id::gold, 1);
    *market.add_sales() = sale_of(item_id::first_charge_gift, item_id::gold, 2);
    push(GameCommand::market_sales, market);
    EXPECT_TRUE(log.take("no item 424242"));
    EXPECT_THAT(column("LabelBMFont_price"), ElementsAre("2"));

    // With no answer to come, the cell must close on the tap alone. The offer without an item has
    // no cell, so place 0 is sales(1).
    ignore_next(GameCommand::market_buy);
    buy(0);
    EXPECT_EQ(last_request<client_game::Buy>(GameCommand::market_buy).id(), market.sales(1).id());
    EXPECT_FALSE(is_for_sale(0));
    change_a_currency();
    EXPECT_FALSE(dismiss_popup());
}

TEST_F(MarketTest, AReusedCellShowsAndSellsItsOwnOffer) {
    buy(0);
    dismiss_popup();
    drag({940, 520}, {20, 520});
    wait(1);
    EXPECT_FALSE(shows("img_sold"));

    const auto offers = server->role(sandbox::veteran_name).market().sales();
    buy(static_cast<int>(count("Button_buy")) - 1);
    EXPECT_EQ(last_request<client_game::Buy>(GameCommand::market_buy).id(), offers.rbegin()->id());
    dismiss_popup();
    // The offer bought at the start is out of view, so the one mark belongs to the last offer.
    EXPECT_EQ(count("img_sold"), 1u);
}

}  // namespace
