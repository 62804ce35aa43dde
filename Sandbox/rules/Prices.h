// What the shops and the market ask for their goods.
#pragma once

#include <span>

#include "Sandbox/rules/Role.h"

namespace sandbox {

// No item is offered twice, since purchases are counted by item. None is a currency or a soul, since the
// screens expect a purchase to change one number only.
struct Offer {
    int item_id = 0;
    Number currency = Number::gold;
    int price = 0;
    int daily_limit = 0;  // at VIP level 0, and one more for each level; 0 for none
};

// In the order of display.
std::span<const Offer> shop_offers();
// Also of an item that the shop does not sell for gold.
int gold_price(int item_id);
int market_price(const ItemRow& item, Number currency);

}  // namespace sandbox
