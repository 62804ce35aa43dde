// Shops and the market, activities, quests and gift codes.
#include <algorithm>
#include <optional>

#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/OpenOrders.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

// The broadcast_type under which an item from a box is announced, if it is rare enough for that.
std::optional<int> box_broadcast(const MetaItem& item) {
    // Each limit is exclusive: equipment counts from the first quality above green, gems and
    // formulas only from above blue. Items of other types give nullopt, whatever their quality.
    if (item.type == item_type::equipment && item.quality > quality::green)
        return broadcast_type::equipment_from_box;
    if (item.type == item_type::gem && item.quality > quality::blue) return broadcast_type::gem_from_box;
    if (item.type == item_type::formula && item.quality > quality::blue)
        return broadcast_type::formula_from_box;
    return std::nullopt;
}

}  // namespace

void GameSession::get_sales_info_ack(const client_game::Sales& ack) {
    shop_data_sig(ack);
}

void GameSession::compare_shop_data_version(const client_game::ShopModifyFlag& ack) {
    shop_data_version_sig(ack);
}

void GameSession::buy_random_box_ack(const client_game::BuyACK& ack) {
    // The open order is settled before the signal goes out, so a listener that looks at OpenOrders
    // finds it already granted.
    OpenOrders::instance()->grant(GameCommand::buy);
    buy_random_box_sig(ack);

    // Only the first item of the purchase can be announced. An empty answer, or an id for which no
    // item is found, leaves first null, and the method ends after its signal without a broadcast.
    const MetaItem* first =
        ack.items().empty() ? nullptr : MetaData::instance()->get_item(ack.items(0).itemid());
    if (!first) return;
    if (const std::optional<int> type = box_broadcast(*first))
        BroadcastData::instance()->insert_broadcast(*type, first->id);
}

void GameSession::get_quick_energy_price_ack(const client_game::QueryPriceACK& ack) {
    query_price_sig(ack.price());
}

void GameSession::get_market_sales_info_ack(const client_game::MarketSales& ack) {
    get_market_sales_info_sig(ack);
}

void GameSession::refresh_market_ack() {
    refresh_market_sig();
}

void GameSession::activity_incoming(const client_game::Activity& activity) {
    Player::instance()->add_activity(Activity::create(activity));
}

void GameSession::activity_remove(const client_game::Id& activity) {
    // The activity is taken from the player before the signal, so screens that redraw on it no
    // longer find it.
    Player::instance()->remove_activity(activity.id());
    activity_remove_sig();
}

void GameSession::loot_daily_ack(const client_game::LootDailyACK& ack) {
    loot_daily_sig(ack);
}

void GameSession::gold_activity_ack() {
    gold_activity_sig();
}

void GameSession::exchange_money_ack(const client_game::Num& ack) {
    // The free digs are used first; every one after them was paid for.
    Player& player = *Player::instance();
    // With 1 free dig left the count drops to 0 and nothing else happens. With 0 left it drops to
    // -1, is put back to 0, and the dig is added to charge_times if the player has a
    // MoneyActivity.
    if (--player.exchange_times < 0) {
        player.exchange_times = 0;
        if (const auto digging = player.get_activity<MoneyActivity>()) ++digging->charge_times;
    }
    TipsMsg::instance()->show_add(Localization::instance()->money_name, ack.n());
    exchange_money_sig(ack);
}

void GameSession::quest_change_ack(const client_game::QuestChangeInform& inform) {
    std::vector<QuestProgress>& quests = Player::instance()->quests;
    for (const auto& info : inform.info()) {
        // Progress is matched by id and replaced as a whole. A quest that is not already in the
        // player's list is skipped, not added.
        const auto quest = std::ranges::find(quests, info.id(), &QuestProgress::id);
        if (quest != quests.end()) *quest = {.id = info.id(), .lv = info.lv(), .cv = info.cv()};
    }
    if (MainUI::this_layer) MainUI::this_layer->refresh_achieve_ui();
    quest_change_sig();
}

void GameSession::get_gift_ack(const client_game::Gift& ack) {
    get_gift_sig(ack);
}
