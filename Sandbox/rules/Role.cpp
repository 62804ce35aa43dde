/*
 * Changes one role's record in place: its numbers, its souls, its bag and its mail. Goods come in
 * through _award_what_fits, which passes currencies to gain and souls to _add_souls, then tops up
 * stacks and opens new slots through store. Goods go out through consume, which drops a slot once
 * its stack reaches 0. The bag functions share one rule, that filled slots are listed in ascending
 * order, and the search for a free slot depends on it.
 */
#include "Sandbox/rules/Role.h"

#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

using client_game::ChessSoul;
using client_game::SlotInfo;

// Well inside the protocol's 32 bits.
constexpr std::int64_t largest_amount = 999'999'999;

// The first entry whose idx differs from its position marks a gap: slots 0, 1 and 3 give 2.
// Without a gap the result is the number of entries, which in a full bag equals its size.
int first_free_slot(const client_game::Bag& bag) {
    int slot = 0;
    while (slot < bag.content_size() && bag.content(slot).idx() == slot) ++slot;
    return slot;
}

}  // namespace

// Adds in 64 bits, so two large ints cannot overflow before the cap applies: 999,999,990 and 20
// give 999,999,999. Only the top is capped, and a negative `more` subtracts.
int capped_sum(std::int64_t amount, std::int64_t more) {
    return static_cast<int>(std::min(amount + more, largest_amount));
}

int amount_of(const RoleInfo& info, Number number) {
    switch (number) {
        case Number::money: return info.money();
        case Number::gold: return info.gold();
        case Number::energy: return info.energy();
        case Number::vigor: return info.vigor();
        case Number::honor: return info.honor();
    }
    return 0;
}

int souls_of(const RoleInfo& info, int hero_id) {
    const ChessSoul* souls = find_by(info.chesssoul(), &ChessSoul::chessid, hero_id);
    return souls ? souls->soulnum() : 0;
}

const Item* item_at(const client_game::Bag& bag, int slot) {
    const SlotInfo* found = find_by(bag.content(), &SlotInfo::idx, slot);
    return found ? &found->iteminfo() : nullptr;
}

Item* item_at(client_game::Bag& bag, int slot) {
    SlotInfo* found = find_by(*bag.mutable_content(), &SlotInfo::idx, slot);
    return found ? found->mutable_iteminfo() : nullptr;
}

// The slot must be free. The new entry goes to the end and is swapped back past every higher idx:
// filling 3 among 0, 2 and 5 takes one swap, with 5.
void fill_slot(client_game::Bag& bag, int slot, Item item) {
    auto& slots = *bag.mutable_content();
    SlotInfo& added = *slots.Add();
    added.set_idx(slot);
    *added.mutable_iteminfo() = std::move(item);
    for (int i = slots.size() - 1; i > 0 && slots[i - 1].idx() > slot; --i) slots.SwapElements(i - 1, i);
}

// The other entries keep their idx, so this leaves a gap for first_free_slot to find.
void empty_slot(client_game::Bag& bag, int slot) {
    auto& slots = *bag.mutable_content();
    const auto found = std::ranges::find(slots, slot, &SlotInfo::idx);
    if (found != slots.end()) slots.erase(found);
}

// `info` is bound through `saved`, which must stay declared before it. Both refer into the world's
// record, so copies of a Role change the same one.
Role::Role(World& world, const std::string& id)
    : world(world), tables(world.tables), saved(world.roles.edit(id)), info(*saved.mutable_info()) {}

int Role::level() const {
    return level_of(info);
}

Hero& Role::hero(int hero_id) {
    return required(find_by(*info.mutable_chesses(), &Hero::id, hero_id));
}

void Role::gain(Number number, std::int64_t amount) {
    _set(number, capped_sum(amount_of(info, number), amount));
}

// The check comes first, so a payment that goes through leaves 0 or more.
void Role::pay(Number number, std::int64_t amount) {
    require(amount_of(info, number) >= amount,
            number == Number::gold ? Fail::gold_not_enough : Fail::no_reason);
    gain(number, -amount);
}

void Role::pay_souls(int hero_id, int count) {
    require(souls_of(info, hero_id) >= count);
    _add_souls(hero_id, -count);
}

// What fits is already in the bag when the refusal comes, so the transaction has to be dropped
// with it.
void Role::award(Goods goods) {
    require(_award_what_fits(goods) == 0, Fail::bag_full);
}

void Role::award(const GoodsList& goods) {
    for (const Goods& each : goods) award(each);
}

// Each kind of goods that overflows gets a mail of its own, holding just the rest: 5 pieces with
// room for 3 send 2.
void Role::award_or_mail(const GoodsList& goods) {
    for (const Goods& each : goods)
        if (const int rest = _award_what_fits(each))
            mail("Your bag was full, so the cranes kept this for you.", {{each.item_id, rest}});
}

int Role::count_of(int item_id) const {
    int count = 0;
    for (const SlotInfo& slot : info.bag().content())
        if (slot.iteminfo().metaid() == item_id) count += slot.iteminfo().count();
    return count;
}

// The total is checked before anything is taken, so the loop ends before it runs out of slots. It
// goes from the back because consume may erase the entry at `i`, which moves only entries already
// passed. Paying 4 from stacks of 5 and 2 empties the 2 and leaves 3.
void Role::pay(Goods goods) {
    require(count_of(goods.item_id) >= goods.count);
    for (int i = bag().content_size() - 1; goods.count > 0; --i) {
        Item& stack = *bag().mutable_content(i)->mutable_iteminfo();
        if (stack.metaid() != goods.item_id) continue;
        const int taken = std::min(goods.count, stack.count());
        // Counted before consume, after which `stack` may be gone.
        goods.count -= taken;
        consume(bag().content(i).idx(), row_of(stack).type(), taken);
    }
}

const ItemRow& Role::consume(int slot, int type, int count) {
    Item& stack = required(item_at(bag(), slot));
    const ItemRow& row = row_of(stack);
    require(row.type() == type);
    stack.set_count(stack.count() - count);
    if (stack.count() == 0) empty_slot(bag(), slot);
    return row;
}

void Role::store(Item item) {
    const int slot = first_free_slot(bag());
    require(slot < bag().size(), Fail::bag_full);
    fill_slot(bag(), slot, std::move(item));
}

Item Role::make_item(const ItemRow& row, int count) {
    Item item;
    item.set_id(world.new_id());
    item.set_metaid(row.id());
    item.set_count(count);
    if (row.type() == item_type::equipment) {
        item.set_lv(1);
        item.set_gv(world.random.between(row.vs(equipment_vs::min_growth), row.vs(equipment_vs::max_growth)));
        item.set_dv(0);
        item.mutable_enhance()->Resize(row.vs(equipment_vs::gem_slots), 0);
    }
    return item;
}

void Role::mail(const std::string& text, const GoodsList& attachments, MailKind kind) {
    client_game::Mail& mail = *info.add_mails();
    mail.set_id(world.new_id());
    mail.set_contentflag(static_cast<int>(kind));
    mail.set_content(text);
    mail.set_secsfromepoch(world.now().stamp());
    list_goods(*mail.mutable_attachments(), attachments);
    // The indices are set before the mail is sent, so the client's copy has them too.
    for (int i = 0; i < mail.attachments_size(); ++i) mail.mutable_attachments(i)->set_idx(i);
    world.send(id(), GameCommand::mail_incoming, mail);
}

void Role::_set(Number number, int amount) {
    switch (number) {
        case Number::money: return info.set_money(amount);
        case Number::gold: return info.set_gold(amount);
        case Number::energy: return info.set_energy(amount);
        case Number::vigor: return info.set_vigor(amount);
        case Number::honor: return info.set_honor(amount);
    }
}

void Role::_add_souls(int hero_id, int count) {
    ChessSoul* souls = find_by(*info.mutable_chesssoul(), &ChessSoul::chessid, hero_id);
    // A new entry starts at 0 souls, so the sum below serves both cases.
    if (!souls) souls = info.add_chesssoul();
    souls->set_chessid(hero_id);
    souls->set_soulnum(capped_sum(souls->soulnum(), count));
}

// Tops up existing stacks before it opens new slots. With a stack size of 20, a stack of 15 and 30
// to give, 5 go onto the stack and 20 and 5 into new slots. Currencies and souls take no room, so
// nothing of them is left over.
int Role::_award_what_fits(Goods goods) {
    auto [id, rest] = goods;
    const ItemRow& row = required(tables.item(id));
    if (item_id::is_currency(id)) {
        gain(static_cast<Number>(id), rest);
        return 0;
    }
    if (item_id::is_soul(id)) {
        _add_souls(item_id::chess_of_soul(id), rest);
        return 0;
    }

    const int stack_size = row.type() == item_type::equipment ? 1 : std::max(row.maxcount(), 1);
    for (SlotInfo& slot : *bag().mutable_content()) {
        Item& stack = *slot.mutable_iteminfo();
        if (stack.metaid() != id) continue;
        // The inner max keeps a stack above the limit from giving a negative count.
        const int added = std::min(rest, std::max(stack_size - stack.count(), 0));
        stack.set_count(stack.count() + added);
        rest -= added;
    }
    // While there are fewer entries than slots a gap exists, so store does not refuse here.
    while (rest > 0 && bag().content_size() < bag().size()) {
        const int added = std::min(rest, stack_size);
        store(make_item(row, added));
        rest -= added;
    }
    return rest;
}

}  // namespace sandbox
