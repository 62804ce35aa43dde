/*
 * Buys and claims as a signed-in role and checks what it pays, what it gets and when it is
 * refused. A test sends requests through ask(), then reads the refusal, the order of the returned
 * commands or the role's state straight from the sandbox. Purchases and claims last for the whole
 * test, so later checks lean on earlier requests.
 */
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Rewards = SandboxTest;

TEST_F(Rewards, EveryOfferOfTheShopIsOneNumberAfterTheBag) {
    const auto client = veteran();
    const auto shop = client->ask(sales).one<Sales>(sales);
    for (const Sale& sale : shop.sale()) {
        SCOPED_TRACE(sale.itemid());
        const auto currency = static_cast<Number>(sale.pricetype());
        // Read anew for each sale, because earlier purchases in the loop may have spent the same
        // currency.
        const int before = amount_of(state(*client), currency);
        const Answer answer = client->ask<Buy>(buy, id_field(sale.id()), "count: 1");
        EXPECT_THAT(answer.commands(), ElementsAre(bag_change, numerical_change, buy));
        EXPECT_EQ(amount_of(state(*client), currency), before - sale.price());
        // A random bag must answer with something other than itself, while any other item must
        // answer with its own id.
        const bool is_box = box->tables().item(sale.itemid())->type() == item_type::random_bag;
        EXPECT_EQ(answer.one<BuyACK>(buy).items(0).itemid() == sale.itemid(), !is_box);
    }
}

TEST_F(Rewards, PurchasesKeepToLimitsAndMeans) {
    const auto client = sign_in("mei");
    const auto shop = client->ask(sales).one<Sales>(sales);
    const Sale& peach = required(find_by(shop.sale(), &Sale::itemid, item_id::energy_potion));
    const auto purchase = [&](int count) {
        return client->ask<Buy>(buy, id_field(peach.id()), "count: ", count).refusal();
    };
    // These refusals must not use up the limit, since the whole of it is still bought right after.
    // INT_MAX would expose a sum or a price that overflows.
    for (const int count : {0, -1, peach.limitnum() + 1, INT_MAX})
        EXPECT_EQ(purchase(count), Fail::buy_time_exceed);
    EXPECT_FALSE(purchase(peach.limitnum()));
    EXPECT_EQ(purchase(1), Fail::buy_time_exceed);

    const auto flag = [&] {
        return client->ask(shop_modify_flag).one<ShopModifyFlag>(shop_modify_flag).flag();
    };
    EXPECT_EQ(flag(), shop.flag());
    const int price =
        client->ask<QueryPrice>(query_price, "itemId: 80201").one<QueryPriceACK>(query_price).price();
    // The role gets exactly the quoted price, so once vigor is bought too little is left for a
    // peach. The last refusal then names gold and no longer the limit.
    edit(*client, [&](Role& role) {
        role.info.set_viplv(1);
        role.info.set_gold(price);
    });
    EXPECT_NE(flag(), shop.flag());
    EXPECT_THAT(client->ask(buy_vigor).commands(),
                ElementsAre(numerical_change, numerical_change, buy_vigor));
    EXPECT_EQ(state(*client).vigor(), 40);
    EXPECT_EQ(purchase(1), Fail::gold_not_enough);
}

TEST_F(Rewards, TheMarketSellsEachOfferOnceUntilItIsRestocked) {
    const auto client = veteran();
    const auto offers = [&] { return client->ask(market_sales).one<MarketSales>(market_sales).sales(); };
    const Sale first = offers()[0];
    const auto purchase = [&] { return client->ask<Buy>(market_buy, id_field(first.id()), "count: 1"); };
    EXPECT_THAT(purchase().commands(), ElementsAre(bag_change, numerical_change));
    EXPECT_EQ(purchase().refusal(), Fail::buy_time_exceed);
    EXPECT_EQ(offers()[0].count(), 0);

    client->ask(refresh_market);
    // Restocking costs 20 gold. The sum holds only if the purchase before it took no gold.
    EXPECT_EQ(state(*client).gold(), client->at_log_on.gold() - 20);
    const Sale fresh = offers()[0];
    EXPECT_EQ(fresh.count(), 1);
    // Time alone restocks the market too: no refresh is sent here, yet the first offer has a new
    // id.
    now += 2 * hour;
    EXPECT_NE(offers()[0].id(), fresh.id());
}

TEST_F(Rewards, ADailyQuestCountsRealDeedsAndPaysOnce) {
    const auto client = sign_in("mei");
    const auto claim = [&] { return client->ask<GetQuestReward>(get_quest_reward, "id: 3"); };
    EXPECT_TRUE(claim().refusal());
    client->ask<RecruitChess>(recruit_chess, "type: 1");
    const Answer answer = claim();
    EXPECT_THAT(answer.all_commands(), ElementsAre(bag_change, quest_change));
    // A cv of -1 marks the quest as claimed, and the second recruit below must not open it again.
    EXPECT_EQ(answer.one<QuestChangeInform>(quest_change).info(0).cv(), -1);
    client->ask<RecruitChess>(recruit_chess, "type: 1");
    EXPECT_TRUE(claim().refusal());
}

TEST_F(Rewards, TheLevelGiftEndsOneLevelPastItsLast) {
    const auto client = sign_in("mei");
    edit(*client, [](Role& role) { role.leader().set_level(100); });
    // The cap of 100 ends the loop even if no claim is ever refused. With ten gift rows, claims
    // would stop at 10 and the quest would stand at lv 11 with cv -1.
    int claims = 0;
    while (claims < 100 && !client->ask<GetQuestReward>(get_quest_reward, "id: 101").refusal()) ++claims;
    const Quest gift = *find_by(state(*client).quest(), &Quest::id, quest_id::level_gift);
    EXPECT_TRUE(box->tables().quest(gift.id(), claims));
    EXPECT_FALSE(box->tables().quest(gift.id(), claims + 1));
    EXPECT_EQ(std::pair(gift.lv(), gift.cv()), std::pair(claims + 1, -1));
}

TEST_F(Rewards, SignInDaysAndVipGiftsAreClaimedOnceAndOnlyWhenEarned) {
    const auto client = veteran();
    std::vector<int> days, levels;
    // The second round repeats every request. A reward that could be claimed twice would show up
    // twice in the lists, and the indexes from -1 to 11 also try days and levels that must be
    // refused.
    for (int round = 0; round < 2; ++round) {
        for (int i = -1; i <= 11; ++i) {
            if (!client->ask<GetSignInReward>(get_sign_in_reward, "idx: ", i).refusal()) days.push_back(i);
            if (!client->ask<GetVipLvGift>(get_vip_gift, "lv: ", i).refusal()) levels.push_back(i);
        }
    }
    EXPECT_THAT(days, ElementsAre(3, 4));
    EXPECT_THAT(levels, ElementsAre(3, 4, 5));
    EXPECT_EQ(count_of(*client, item_id::vip_gift(5)), 1);
}

}  // namespace
}  // namespace sandbox
