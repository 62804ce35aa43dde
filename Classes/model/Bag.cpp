/*
 * Keeps items in a fixed array of N slots and answers queries by walking over it. Queries go
 * through _usable(), which limits them to the first `size` slots, whereas set_slot() may fill any
 * slot of the array; an item beyond `size` is thus stored but not found until `size` grows.
 * Nothing is cached, so a change to a slot shows in the next query.
 */
#include "Classes/model/Bag.h"

#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/Lookup.h"

template <int N>
Bag<N>::Bag(const client_game::Bag& message) : size(message.size()) {
    for (const client_game::SlotInfo& slot : message.content()) set_slot(slot);
}

template <int N>
void Bag<N>::set_slot(const client_game::SlotInfo& slot) {
    if (!has_index(slots, slot.idx())) return;
    // Replaces the whole item instead of changing it, so a pointer fetched earlier still refers to
    // the old one.
    slots[slot.idx()] = slot.has_iteminfo() ? ItemFactory::instance()->create(slot.iteminfo()) : nullptr;
}

template <int N>
std::span<const std::shared_ptr<Item>> Bag<N>::_usable() const {
    // `size` comes from the server, and the clamp keeps the span inside the array: in a bag of
    // 200, 250 gives 200 slots and -1 gives none.
    return std::span(slots).first(std::clamp(size, 0, N));
}

template <int N>
std::vector<std::shared_ptr<Item>> Bag<N>::get_all() const {
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& item : _usable())
        if (item) items.push_back(item);
    return items;
}

template <int N>
std::vector<std::shared_ptr<Item>> Bag<N>::get_all(int type) const {
    std::vector<std::shared_ptr<Item>> items = get_all();
    std::erase_if(items, [type](const auto& item) { return item->meta->type != type; });
    return items;
}

template <int N>
std::vector<std::shared_ptr<Equipment>> Bag<N>::get_all_equip() const {
    std::vector<std::shared_ptr<Equipment>> pieces;
    // The cast gives null both for an empty slot and for an item that is no equipment, so one test
    // covers both.
    for (const auto& item : _usable())
        if (auto piece = std::dynamic_pointer_cast<Equipment>(item)) pieces.push_back(std::move(piece));
    return pieces;
}

template <int N>
std::shared_ptr<Item> Bag<N>::get_by_id(int id) const {
    return element_or_empty(slots, slot_of(id));
}

template <int N>
int Bag<N>::slot_of(int id) const {
    // Walks from the last slot down, so the highest slot wins if an id occurs twice. The size is
    // made signed before the subtraction, so that an empty bag starts at -1 and skips the loop.
    for (int slot = static_cast<int>(_usable().size()) - 1; slot >= 0; --slot)
        if (slots[slot] && slots[slot]->id() == id) return slot;
    return no_slot;
}

template <int N>
int Bag<N>::first_slot_of_meta(int meta_id) const {
    for (int slot = 0; slot < std::ssize(_usable()); ++slot)
        if (slots[slot] && slots[slot]->meta->id == meta_id) return slot;
    return no_slot;
}

template <int N>
int Bag<N>::count(int meta_id) const {
    unsigned total = 0;
    for (const auto& item : _usable())
        if (item && item->meta->id == meta_id) total += item->count;
    return static_cast<int>(total);
}

template <int N>
std::map<int, int> Bag<N>::summary() const {
    std::map<int, int> totals;
    for (const auto& item : _usable()) {
        if (!item) continue;
        // A new key starts at 0, so stacks of 5 and 3 of one item add up to 8.
        int& total = totals[item->meta->id];
        total = static_cast<int>(total + item->count);
    }
    return totals;
}

// The member templates are defined in this file only, so a bag of another size needs its own line
// here.
template class Bag<200>;
template class Bag<6>;
