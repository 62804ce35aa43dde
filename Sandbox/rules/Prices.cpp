/*
 * Holds the shop's offers in their order of display, and derives the market price of an item from
 * what it sells for.
 */
#include "Sandbox/rules/Prices.h"

namespace sandbox {
namespace {

// An offer without a fourth value has a daily limit of 0, which means none.
constexpr Offer offers[] = {
    {item_id::energy_potion, Number::gold, 20, 5}, {item_id::vigor_potion, Number::gold, 20, 5},
    {item_id::formula_box, Number::gold, 200},     {item_id::gem_box, Number::gold, 60},
    {ware::bronze_chest, Number::gold, 15},        {ware::silver_chest, Number::gold, 40},
    {ware::golden_chest, Number::gold, 120},       {ware::coin_purse, Number::gold, 25, 3},
    {item_id::xp_book, Number::gold, 30, 10},      {item_id::tactics_upgrade, Number::gold, 5},
    {item_id::recast_stone, Number::gold, 15},     {item_id::xp_transfer, Number::gold, 50},
    {ware::clarity_tea, Number::gold, 20},         {ware::quiet_incense, Number::honor, 15},
    {ware::bamboo_primer, Number::honor, 60},      {ware::adepts_handbook, Number::honor, 200, 2},
    {ware::masters_scroll, Number::honor, 600, 1}, {item_id::casting_material, Number::honor, 10},
    {ware::cloud_key, Number::honor, 150, 1},      {ware::travellers_bundle, Number::honor, 300},
};

constexpr int unlisted_gold_price = 50;
// An item's market worth in coins is a multiple of what it sells for.
constexpr int market_markup = 8;
constexpr int coins_per_gold = 100, coins_per_honor = 40;

}  // namespace

std::span<const Offer> shop_offers() {
    return offers;
}

// An item offered for honor does not match here: the cloud key costs 150 honor in the shop, but
// its gold price is the unlisted 50.
int gold_price(int item_id) {
    for (const Offer& offer : offers)
        if (offer.item_id == item_id && offer.currency == Number::gold) return offer.price;
    return unlisted_gold_price;
}

// Multiplies before dividing so that less is lost to rounding down. An item that sells for 250 is
// worth 2000 coins, which makes 20 gold or 50 honor. One that sells for 5 is worth 40 coins, or 0
// gold, and is raised to 1 so that nothing is free. Currencies other than gold and honor count as
// coins.
int market_price(const ItemRow& item, Number currency) {
    const int coins_each = currency == Number::gold    ? coins_per_gold
                           : currency == Number::honor ? coins_per_honor
                                                       : 1;
    return std::max(item.sellprice() * market_markup / coins_each, 1);
}

}  // namespace sandbox
