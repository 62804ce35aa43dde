// Opening the bag with every slot filled, against opening it with ten. All of it is goods, which it opens on.
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/item/BagLayer.h"
#include "tools/bench/BenchScene.h"

namespace {

using Load = bench::BenchOpening::Load;

void fill_bag(Load load) {
    std::vector<int> goods;
    for (const auto& [id, row] : MetaData::instance()->_all_item) {
        const bool is_goods = row->type == item_type::material || row->type == item_type::potions;
        if (is_goods && !item_id::is_currency(id)) goods.push_back(id);
    }

    client_game::Bag bag;
    bag.set_size(PlayerBag::capacity);
    for (int index = 0; index < (load == Load::heavy ? PlayerBag::capacity : 10); ++index) {
        client_game::SlotInfo& slot = *bag.add_content();
        slot.set_idx(index);
        client_game::Item& stack = *slot.mutable_iteminfo();
        stack.set_id(concat("stack", index));
        stack.set_metaid(goods[index % goods.size()]);
        stack.set_count(5);
    }
    Player::instance()->bag = std::make_shared<PlayerBag>(bag);
}

const bench::BenchOpening bag_opening("bag_opening", 2, fill_bag,
                                      [](Scene& scene) { scene.add<BagLayer>(); });

}  // namespace
