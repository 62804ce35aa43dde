// The shop, the honor shop, the market and the quick purchases of energy and vigor.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Calendar.h"
#include "Sandbox/rules/Loot.h"
#include "Sandbox/rules/Prices.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

using client_game::Buy;
using client_game::Sale;

// The most of one article in a single request to the shop; the market goes by the count of the
// offer.
constexpr int most_per_purchase = 99;
constexpr int market_offers = 8;
constexpr int market_lifetime = 2 * hour;
constexpr int market_refresh_price = 20;

// The currency is stored as the number of its enum value, which settle_purchase casts back. The
// count starts at 1, which makes a market offer a single piece.
Sale make_sale(std::string id, int item_id, Number currency, int price) {
    Sale sale;
    sale.set_id(std::move(id));
    sale.set_itemid(item_id);
    sale.set_pricetype(static_cast<int>(currency));
    sale.set_price(price);
    sale.set_count(1);
    return sale;
}

// Only the limits differ between roles, and only by VIP level.
std::string shop_flag(const Player& player) {
    return "vip" + std::to_string(player.info.viplv());
}

// Builds the whole shop anew from the offers and the player's VIP level. The id of a sale is its
// item id as text, which is what buy looks for.
client_game::Sales shop_of(const Player& player) {
    client_game::Sales shop;
    shop.set_flag(shop_flag(player));
    for (const Offer& offer : shop_offers()) {
        Sale& sale = *shop.add_sale() =
            make_sale(std::to_string(offer.item_id), offer.item_id, offer.currency, offer.price);
        // A daily limit of 0 means none, and the limit type stays unset.
        if (offer.daily_limit == 0) continue;
        sale.set_limittype(Sale::DAILY_RESET);
        // Each VIP level allows one more a day: a limit of 5 becomes 8 at VIP level 3.
        sale.set_limitnum(offer.daily_limit + player.info.viplv());
    }
    return shop;
}

// The screens show the goods on the next change of a number, so the bag goes first.
void settle_purchase(Player& player, const Sale& sale, int count, const GoodsList& goods) {
    const auto currency = static_cast<Number>(sale.pricetype());
    const int cost = sale.price() * count;
    // Only gold has a reason of its own, and the honor shop leaves the check to us.
    require(currency == Number::gold || amount_of(player.info, currency) >= cost, Fail::buy_time_exceed);
    player.pay(currency, cost);
    player.award(goods);
    player.reporter.report_bag();
}

void list_shop(Player& player) {
    player.reply(shop_of(player));
}

void tell_shop_flag(Player& player) {
    client_game::ShopModifyFlag answer;
    answer.set_flag(shop_flag(player));
    player.reply(answer);
}

// A random box is opened over the counter.
void buy(Player& player, const Buy& request) {
    // Made afresh for each purchase, so price and limit are the server's own at the present VIP
    // level. It must outlive sale, which refers into it.
    const client_game::Sales shop = shop_of(player);
    const Sale& sale = required(find_by(shop.sale(), &Sale::id, request.id()));
    // A count of 0 or less would make the cost 0 or negative.
    require(request.count() > 0 && request.count() <= most_per_purchase, Fail::buy_time_exceed);
    if (sale.limittype() != Sale::NO_LIMIT) {
        auto& today = tally(*player.info.mutable_buytimes(), sale.itemid());
        // Added first and compared afterwards. With a limit of 5 and 3 bought today, 2 more make 5
        // and pass, while 3 more make 6 and are refused.
        today.set_n(today.n() + request.count());
        require(today.n() <= sale.limitnum(), Fail::buy_time_exceed);
    }

    const ItemRow& row = required(player.tables.item(sale.itemid()));
    // For a random box the goods are what came out, drawn once for each box bought. Both the award
    // and the answer use this list, so the player gets and sees the contents, not the box.
    GoodsList goods;
    if (row.type() == item_type::random_bag)
        for (int i = 0; i < request.count(); ++i) goods.push_back(draw_from_box(player.world, row));
    else
        goods = {{row.id(), request.count()}};
    settle_purchase(player, sale, request.count(), goods);

    client_game::BuyACK answer;
    list_goods(*answer.mutable_items(), goods);
    player.reply(answer);
}

void tell_price(Player& player, const client_game::QueryPrice& request) {
    client_game::QueryPriceACK answer;
    answer.set_itemid(request.itemid());
    answer.set_price(gold_price(request.itemid()));
    player.reply(answer);
}

// The number and the potion are template parameters, because a handler must be a plain function
// that takes only the player.
template <Number number, int potion_id>
void buy_stamina(Player& player) {
    // Costs as much as the potion would, but the gain goes straight to the number and no item
    // passes through the bag.
    player.pay(Number::gold, gold_price(potion_id));
    player.gain(number, full_stamina);
    player.reply();
}

void stock_market(Player& player) {
    constexpr std::array currencies = {Number::money, Number::gold, Number::honor};
    saved::Role::Market& market = *player.saved.mutable_market();
    // Counted from now, so a paid refresh also starts a new full lifetime.
    market.set_renews_at(player.world.now().seconds + market_lifetime);
    // The old offers must go before new ones are added, as the number of sales also chooses the
    // currency below.
    market.clear_sales();

    // Gathers all wares of the four types from green to purple, from which the offers are sampled.
    std::vector<const ItemRow*> wares;
    for (const int type : {item_type::equipment, item_type::gem, item_type::material, item_type::formula})
        for (const ItemRow* row : items_of(player.tables, type, quality::green, quality::purple))
            wares.push_back(row);
    for (const ItemRow* row : player.world.random.sample(wares, market_offers)) {
        // The currencies take turns by the number of offers so far. Of 8 offers, numbers 0, 3 and
        // 6 cost money, 1, 4 and 7 gold, 2 and 5 honor.
        const Number currency = currencies[market.sales_size() % currencies.size()];
        *market.add_sales() =
            make_sale(player.world.new_id(), row->id(), currency, market_price(*row, currency));
    }
}

void list_market(Player& player) {
    const Time& now = player.world.now();
    // The market has no timer: it is restocked when someone looks at it at or after the renewal
    // time. This must come before the time left is worked out.
    if (now.seconds >= player.saved.market().renews_at()) stock_market(player);
    client_game::MarketSales list;
    list.set_leftseconds(now.seconds_until(player.saved.market().renews_at()));
    *list.mutable_sales() = player.saved.market().sales();
    player.reply(list);
}

void buy_at_market(Player& player, const Buy& request) {
    // Searches the stored market itself, since the count is lowered in place.
    Sale& sale = required(find_by(*player.saved.mutable_market()->mutable_sales(), &Sale::id, request.id()));
    // A sold offer stays in the list with count 0. No count can then satisfy both conditions, so
    // it cannot be bought again.
    require(request.count() > 0 && request.count() <= sale.count(), Fail::buy_time_exceed);
    sale.set_count(sale.count() - request.count());
    // Sends no reply of its own; the player learns of the purchase through the reports.
    settle_purchase(player, sale, request.count(), {{sale.itemid(), request.count()}});
}

void refresh_market(Player& player) {
    // Paid before restocking, so a player without the gold keeps the present offers. The empty
    // reply carries no offers; list_market gives them.
    player.pay(Number::gold, market_refresh_price);
    stock_market(player);
    player.reply();
}

}  // namespace

void add_shop_commands(Commands& commands) {
    commands.on(GameCommand::sales, list_shop);
    commands.on(GameCommand::shop_modify_flag, tell_shop_flag);
    commands.on(GameCommand::buy, buy);
    commands.on(GameCommand::query_price, tell_price);
    commands.on(GameCommand::buy_energy, buy_stamina<Number::energy, item_id::energy_potion>);
    commands.on(GameCommand::buy_vigor, buy_stamina<Number::vigor, item_id::vigor_potion>);
    commands.on(GameCommand::market_sales, list_market);
    commands.on(GameCommand::market_buy, buy_at_market);
    commands.on(GameCommand::refresh_market, refresh_market);
}

}  // namespace sandbox
