// A row of item slots: the player's bag, and what a hero wears. Queries see the usable slots, in slot order.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Classes/model/Item.h"

template <int N>
class Bag {
public:
    static constexpr int capacity = N;
    static constexpr int no_slot = -1;

    explicit Bag(const client_game::Bag& message);

    // Rebuilds or empties one slot. An unknown item leaves it empty, and an index outside the bag is ignored.
    void set_slot(const client_game::SlotInfo& slot);

    std::vector<std::shared_ptr<Item>> get_all() const;
    std::vector<std::shared_ptr<Item>> get_all(int type) const;  // an item_type
    std::vector<std::shared_ptr<Equipment>> get_all_equip() const;
    std::shared_ptr<Item> get_by_id(int id) const;  // by Item::id()

    // Requests name an item by its slot. Both give no_slot when there is none.
    int slot_of(int id) const;  // by Item::id()
    int first_slot_of_meta(int meta_id) const;

    int count(int meta_id) const;
    std::map<int, int> summary() const;  // item row id -> count

    int size = 0;  // how many slots are usable
    std::array<std::shared_ptr<Item>, N> slots;

private:
    std::span<const std::shared_ptr<Item>> _usable() const;
};

using PlayerBag = Bag<200>;
using ChessBag = Bag<6>;
extern template class Bag<200>;
extern template class Bag<6>;
