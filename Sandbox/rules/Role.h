// One role, opened for changing inside a transaction: its purse, its bag and its mailbox.
#pragma once

#include "Sandbox/Lists.h"
#include "Sandbox/Refusal.h"
#include "Sandbox/rules/Ids.h"
#include "Sandbox/state/World.h"

namespace sandbox {

using Hero = client_game::Chess;
using client_game::Item;
using client_game::RoleInfo;

// Numbered as in NumericalChangeInform.
enum class Number { money = 1, gold = 2, energy = 3, vigor = 4, honor = 8 };
inline constexpr std::array all_numbers = {Number::money, Number::gold, Number::energy, Number::vigor,
                                           Number::honor};

// How the client lays a mail out.
enum class MailKind { letter = 0, one_item = 1, items = 3 };

inline constexpr int bag_slots = 200;

// A sum that stays within the protocol's numbers.
int capped_sum(std::int64_t amount, std::int64_t more);
int amount_of(const RoleInfo& info, Number number);
int souls_of(const RoleInfo& info, int hero_id);

// A slot of the role's bag or of a hero's. Only filled slots are listed, in ascending order.
const Item* item_at(const client_game::Bag& bag, int slot);
Item* item_at(client_game::Bag& bag, int slot);
void fill_slot(client_game::Bag& bag, int slot, Item item);
void empty_slot(client_game::Bag& bag, int slot);

// What cannot be done is refused.
class Role {
public:
    Role(World& world, const std::string& id);

    const std::string& id() const { return info.id(); }
    // The leader's.
    int level() const;
    Hero& hero(int hero_id);
    Hero& leader() { return hero(info.mainchessid()); }

    void gain(Number number, std::int64_t amount);
    void pay(Number number, std::int64_t amount);
    void pay_souls(int hero_id, int count);

    // Currencies and souls have item ids too, and go to their own counts.
    void award(Goods goods);
    void award(const GoodsList& goods);
    // For rewards that cannot be asked for again: what the bag has no room for comes by mail.
    void award_or_mail(const GoodsList& goods);
    int count_of(int item_id) const;
    void pay(Goods goods);

    client_game::Bag& bag() { return *info.mutable_bag(); }
    Item& item_in(int slot) { return required(item_at(bag(), slot)); }
    const ItemRow& row_of(const Item& item) const { return required(tables.item(item.metaid())); }
    // Removes `count` from the stack in `slot`, which must be of that type.
    const ItemRow& consume(int slot, int type, int count = 1);
    // Puts an existing item into the first free slot.
    void store(Item item);
    // A piece of level 1 with a growth of its own, or a stack.
    Item make_item(const ItemRow& row, int count = 1);

    void mail(const std::string& text, const GoodsList& attachments, MailKind kind = MailKind::letter);

    World& world;
    const Tables& tables;
    saved::Role& saved;
    RoleInfo& info;

private:
    void _set(Number number, int amount);
    void _add_souls(int hero_id, int count);
    // Gives how many found no room.
    int _award_what_fits(Goods goods);
};

}  // namespace sandbox
