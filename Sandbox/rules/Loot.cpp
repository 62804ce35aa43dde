/*
 * Works out what a box yields, either from the list fixed in its own row or by a weighted draw
 * among the item rows that fit its type and quality range.
 */
#include "Sandbox/rules/Loot.h"

namespace sandbox {

std::vector<const ItemRow*> items_of(const Tables& tables, int type, int lowest_quality,
                                     int highest_quality) {
    std::vector<const ItemRow*> rows;
    // The result points into the tables and holds no copies.
    for (const ItemRow& row : tables.all().item())
        if (row.type() == type && !item_id::is_currency(row.id()) && row.quality() >= lowest_quality &&
            row.quality() <= highest_quality)
            rows.push_back(&row);
    return rows;
}

// The values are read as pairs of item id and count. A pair with a zero in it is skipped, and so
// is a last value without a partner.
GoodsList fixed_box_contents(const ItemRow& box) {
    GoodsList contents;
    for (int i = 0; i + 1 < box.vs_size(); i += 2)
        if (box.vs(i) != 0 && box.vs(i + 1) != 0) contents.push_back({box.vs(i), box.vs(i + 1)});
    return contents;
}

Goods draw_from_box(World& world, const ItemRow& box) {
    const int highest = box.vs(random_bag_vs::highest_quality);
    const auto type = box.vs(random_bag_vs::drawn_type);
    // An item gets three times the tickets for each step below the highest quality: with a highest
    // of 4, quality 4 gets 1 ticket and quality 2 gets 9. The weight is per row, so a quality with
    // many rows comes up more often.
    std::vector<int> tickets;
    for (const ItemRow* row : items_of(world.tables, type, box.vs(random_bag_vs::lowest_quality), highest)) {
        std::size_t weight = 1;
        for (int quality = row->quality(); quality < highest; ++quality) weight *= 3;
        tickets.insert(tickets.end(), weight, row->id());
    }
    // There must be something to pick from.
    require(!tickets.empty());
    return {world.random.pick(tickets), 1};
}

}  // namespace sandbox
