// The things that lie in a bag, one class for each item type, and the factory that builds them.
// A bag change replaces the object, so a screen keeps an item's id(), not the item.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/data/MetaRows.h"
#include "Classes/model/Messages.h"

class Item {
public:
    Item(const MetaItem* meta, unsigned count, std::string uuid);
    virtual ~Item() = default;

    // Take from the server's record what is particular to the kind.
    virtual void ex_init(const client_game::Item&) {}
    virtual void init_enhance(const std::vector<int>&) {}

    // A small number that stands for the uuid for the whole run; it fits a widget's tag.
    int id() const;

    std::string uuid;      // empty for an item made for display, and for a gem inside equipment
    const MetaItem* meta;  // never null
    unsigned count;
};

class Gem : public Item {
public:
    using Item::Item;

    // The gem that several of `metaId` combine into; 0 without a row.
    static int compose_target_id(int metaId);

    int attr_index() const { return meta->vs[gem_vs::attribute]; }
    int attr_value() const { return meta->vs[gem_vs::value]; }
    MetaChess::Attr get_adds() const;
};

// One gem slot, for display.
struct GemVo {
    bool empty = true;
    std::string name;
    int meta_id = 0;
    int icon = 0;
    int value = 0;
    int attr_index = 0;
    std::string attr_des;        // "Attack+120"
    std::string attr_des_colon;  // "Attack: "
};

class Equipment : public Item {
public:
    Equipment(const MetaItem* meta, unsigned count, std::string uuid);

    // The slot type of a row; -1 without one.
    static int type(int metaId);
    // (attribute, base value) of a row; (0, 0) without one.
    static std::pair<int, int> attr(int metaId);

    void ex_init(const client_game::Item& item) override;
    void init_enhance(const std::vector<int>& ids) override;

    int slot_type() const { return meta->vs[equipment_vs::slot_type]; }
    int attr_index() const { return slot_type::raised_attribute(slot_type()); }
    int attr_value() const { return meta->vs[equipment_vs::base_value] + dv; }
    // The base value and the gems, without what strengthening gained.
    MetaChess::Attr get_adds() const;
    int sell_money() const;

    std::vector<GemVo> gems() const;
    // Fails on a slot that is filled or not there.
    bool inlay(unsigned index, const std::shared_ptr<Gem>& gem);
    // The gem in a slot, which keeps it: only the server takes gems out.
    std::shared_ptr<Gem> outlay(unsigned index) const;

    int dv = 0;  // gained by strengthening so far
    int gv = 0;  // growth: what the next level adds
    int lv = 1;

private:
    std::vector<std::shared_ptr<Gem>> _gems;
};

class FixedBag : public Item {
public:
    using Item::Item;

    // (row, count); the row is null for an unknown item.
    std::vector<std::pair<const MetaItem*, int>> item_contained() const;
};

// The kinds that add nothing to Item.
template <int Type>
class PlainItem : public Item {
public:
    using Item::Item;
};
using PassiveSkillBook = PlainItem<item_type::passive_skill_book>;
using RandomBag = PlainItem<item_type::random_bag>;
using Myax = PlainItem<item_type::myax>;
using Seed = PlainItem<item_type::seed>;
using Material = PlainItem<item_type::material>;
using Potions = PlainItem<item_type::potions>;
using Formula = PlainItem<item_type::formula>;
using XpBook = PlainItem<item_type::xp_book>;

class ItemFactory {
public:
    static ItemFactory* instance();

    // An item of the class of its row's type; null without a row, and for a type that no bag holds.
    std::shared_ptr<Item> create(const std::string& uuid, int metaId, unsigned count);
    std::shared_ptr<Item> create(const client_game::Item& item);

    // One that nobody owns, to look at: sample<FixedBag>(item_id::first_charge_gift). Null for another kind.
    template <class Kind>
    std::shared_ptr<Kind> sample(int metaId) {
        return std::dynamic_pointer_cast<Kind>(create("", metaId, 1));
    }

private:
    friend class Item;
    ItemFactory() = default;

    std::map<std::string, int> _uuid_ids;
    int _next_id = 0;
};
