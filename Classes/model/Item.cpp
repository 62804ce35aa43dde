/*
 * Builds bag items from static rows and server records, and works out what they add to a hero and
 * what they sell for. ItemFactory::create picks the class by the row's type; for a server record
 * it then calls ex_init and init_enhance, which fill in the strengthening and the gems of
 * equipment. Those gems come from the same factory. What a row's `vs` values mean depends on its
 * type, so a row has to be read by the class that fits it.
 */
#include "Classes/model/Item.h"

#include <client_game.pb.h>

#include <algorithm>
#include <limits>

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"

namespace {

// Far more than any screen shows; it only keeps a wrong row from exhausting memory.
constexpr int most_gem_slots = 64;

GemVo describe(const Gem& gem) {
    const Localization* texts = Localization::instance();
    return {.empty = false,
            .name = gem.meta->name,
            .meta_id = gem.meta->id,
            .icon = gem.meta->icon,
            .value = gem.attr_value(),
            .attr_index = gem.attr_index(),
            .attr_des = texts->attr_des(gem),
            .attr_des_colon = texts->attr_des_colon(gem)};
}

// White and green grow linearly with the level, blue with half its square, purple with its cube
// and orange with its fourth power: level 10 gives 100, 50, 1000 and 10000. Any other quality is
// worth 0. The result is a double because the higher powers can outgrow an int.
double price(int piece_quality, double level) {
    switch (piece_quality) {
        case quality::white:
        case quality::green: return level * 10;
        case quality::blue: return level * level / 2;
        case quality::purple: return level * level * level;
        case quality::orange: return level * level * level * level;
        default: return 0;
    }
}

}  // namespace

Item::Item(const MetaItem* meta, unsigned count, std::string uuid)
    : uuid(std::move(uuid)), meta(meta), count(count) {}

int Item::id() const {
    // The factory enters the uuid before it builds the item, so the number is there to be found.
    // Items with the same uuid share it.
    return ItemFactory::instance()->_uuid_ids[uuid];
}

int Gem::compose_target_id(int metaId) {
    const MetaItem* row = MetaData::instance()->get_item(metaId);
    return row ? row->vs[gem_vs::compose_target] : 0;
}

MetaChess::Attr Gem::get_adds() const {
    // A gem for `hit` adds nothing here. Neither does one with an invalid attribute, which must
    // not be used as an index.
    MetaChess::Attr adds;
    if (attribute::is_valid(attr_index()) && attr_index() != attribute::hit)
        adds[attr_index()] = attr_value();
    return adds;
}

// Each slot starts as a null pointer, which means empty. The lower bound matters because a
// negative count would turn into a huge vector size.
Equipment::Equipment(const MetaItem* meta, unsigned count, std::string uuid)
    : Item(meta, count, std::move(uuid)),
      _gems(std::clamp(meta->vs[equipment_vs::gem_slots], 0, most_gem_slots)) {}

int Equipment::type(int metaId) {
    const MetaItem* row = MetaData::instance()->get_item(metaId);
    return row ? row->vs[equipment_vs::slot_type] : -1;
}

std::pair<int, int> Equipment::attr(int metaId) {
    const MetaItem* row = MetaData::instance()->get_item(metaId);
    if (!row) return {};
    return {slot_type::raised_attribute(row->vs[equipment_vs::slot_type]), row->vs[equipment_vs::base_value]};
}

void Equipment::ex_init(const client_game::Item& item) {
    dv = item.dv();
    gv = item.gv();
    lv = item.lv();
}

// Ids and slots are matched by position: {5, 0, 7} on a piece with two slots puts gem 5 in the
// first, leaves the second empty and drops the 7. An id that is not a gem's also leaves its slot
// empty, since sample() returns null for it.
void Equipment::init_enhance(const std::vector<int>& ids) {
    for (std::size_t slot = 0; slot < std::min(ids.size(), _gems.size()); ++slot)
        if (ids[slot] > 0) _gems[slot] = ItemFactory::instance()->sample<Gem>(ids[slot]);
}

MetaChess::Attr Equipment::get_adds() const {
    MetaChess::Attr adds;
    // The base value is assigned first and the gems are added on top, so a base of 100 and a gem
    // of 20 for the same attribute give 120.
    if (slot_type::is_valid(slot_type())) adds[attr_index()] = meta->vs[equipment_vs::base_value];
    for (const auto& gem : _gems)
        if (gem) adds += gem->get_adds();
    return adds;
}

int Equipment::sell_money() const {
    // An orange piece leaves the int range at level 216, where the price is 2176782336. Casting
    // such a double is undefined, so it is capped first.
    return static_cast<int>(std::clamp<double>(price(meta->quality, lv), 0, std::numeric_limits<int>::max()));
}

// Empty slots are kept, so that a position in the result is also the index that inlay() and
// outlay() take.
std::vector<GemVo> Equipment::gems() const {
    std::vector<GemVo> slots;
    slots.reserve(_gems.size());
    for (const auto& gem : _gems) slots.push_back(gem ? describe(*gem) : GemVo());
    return slots;
}

bool Equipment::inlay(unsigned index, const std::shared_ptr<Gem>& gem) {
    if (index >= _gems.size() || _gems[index]) return false;
    _gems[index] = gem;
    return true;
}

std::shared_ptr<Gem> Equipment::outlay(unsigned index) const {
    return index < _gems.size() ? _gems[index] : nullptr;
}

std::vector<std::pair<const MetaItem*, int>> FixedBag::item_contained() const {
    std::vector<std::pair<const MetaItem*, int>> contents;
    // The values are read as pairs of item id and count, so there must be an even number of them.
    // A pair with a 0 in it is skipped: 11, 2, 0, 0 yields one entry.
    for (std::size_t i = 0; i < meta->vs.size(); i += 2) {
        const int item = meta->vs[i];
        const int amount = meta->vs[i + 1];
        if (item != 0 && amount != 0) contents.emplace_back(MetaData::instance()->get_item(item), amount);
    }
    return contents;
}

ItemFactory* ItemFactory::instance() {
    static ItemFactory factory;
    return &factory;
}

std::shared_ptr<Item> ItemFactory::create(const std::string& uuid, int metaId, unsigned count) {
    // A uuid seen before keeps its number, and only a new one uses up _next_id. That is how an id
    // outlasts the object when the item is built anew.
    if (_uuid_ids.try_emplace(uuid, _next_id).second) ++_next_id;
    const MetaItem* row = MetaData::instance()->get_item(metaId);
    if (!row) return nullptr;
    switch (row->type) {
        case item_type::equipment: return std::make_shared<Equipment>(row, count, uuid);
        case item_type::gem: return std::make_shared<Gem>(row, count, uuid);
        case item_type::passive_skill_book: return std::make_shared<PassiveSkillBook>(row, count, uuid);
        case item_type::random_bag: return std::make_shared<RandomBag>(row, count, uuid);
        case item_type::myax: return std::make_shared<Myax>(row, count, uuid);
        case item_type::seed: return std::make_shared<Seed>(row, count, uuid);
        case item_type::material: return std::make_shared<Material>(row, count, uuid);
        case item_type::potions: return std::make_shared<Potions>(row, count, uuid);
        case item_type::fixed_bag: return std::make_shared<FixedBag>(row, count, uuid);
        case item_type::formula: return std::make_shared<Formula>(row, count, uuid);
        case item_type::xp_book: return std::make_shared<XpBook>(row, count, uuid);
        default: return nullptr;
    }
}

std::shared_ptr<Item> ItemFactory::create(const client_game::Item& item) {
    std::shared_ptr<Item> made = create(item.id(), item.metaid(), static_cast<unsigned>(item.count()));
    if (!made) return nullptr;
    made->ex_init(item);
    if (item.enhance_size() > 0) made->init_enhance({item.enhance().begin(), item.enhance().end()});
    return made;
}
