// What comes out of boxes.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// The rows of one type, between two qualities, that can lie in a bag.
std::vector<const ItemRow*> items_of(const Tables& tables, int type, int lowest_quality = 0,
                                     int highest_quality = quality::orange);

GoodsList fixed_box_contents(const ItemRow& box);
// Each quality is a third as likely as the one below.
Goods draw_from_box(World& world, const ItemRow& box);

}  // namespace sandbox
