// Opening the bag with every slot filled, against opening it with ten. All of it is goods, which it opens on,
// and every slot holds a kind of its own, so that the full bag has a card for each of its slots.
#include <deque>

#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/item/BagLayer.h"
#include "tools/bench/BenchScene.h"

namespace {

using Load = bench::BenchOpening::Load;

// Far above the ids of the tables.
constexpr int first_made_up_id = 9'000'000;

// The sample tables have too few kinds of goods to fill a bag, so the rest are copies under ids of their own.
std::vector<int> goods_kinds(int wanted) {
    MetaData& tables = *MetaData::instance();
    std::vector<const MetaItem*> goods;
    for (const auto& [id, row] : tables._all_item) {
        const bool is_goods = row->type == item_type::material || row->type == item_type::potions;
        if (is_goods && !item_id::is_currency(id) && id < first_made_up_id) goods.push_back(row);
    }

    static std::deque<MetaItem> copies;
    std::vector<int> kinds;
    for (int index = 0; index < wanted; ++index) {
        const MetaItem& original = *goods[index % goods.size()];
        if (index < std::ssize(goods)) {
            kinds.push_back(original.id);
            continue;
        }
        const int id = first_made_up_id + index;
        if (!tables.get_item(id)) {
            MetaItem& copy = copies.emplace_back(original);
            copy.id = id;
            tables._all_item[id] = &copy;
        }
        kinds.push_back(id);
    }
    return kinds;
}

void fill_bag(Load load) {
    const std::vector<int> kinds = goods_kinds(load == Load::heavy ? PlayerBag::capacity : 10);
    client_game::Bag bag;
    bag.set_size(PlayerBag::capacity);
    for (int index = 0; index < std::ssize(kinds); ++index) {
        client_game::SlotInfo& slot = *bag.add_content();
        slot.set_idx(index);
        client_game::Item& stack = *slot.mutable_iteminfo();
        stack.set_id(concat("stack", index));
        stack.set_metaid(kinds[index]);
        stack.set_count(5);
    }
    Player::instance()->bag = std::make_shared<PlayerBag>(bag);
}

const bench::BenchOpening bag_opening("bag_opening", 2, fill_bag,
                                      [](Scene& scene) { scene.add<BagLayer>(); });

}  // namespace
