// The bag: potions, boxes, selling, gem synthesis and casting.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Loot.h"

namespace sandbox {
namespace {

constexpr int gems_per_synthesis = 3;
constexpr int gems_lost_in_failure = 1;
// Smelting everything spares what the client asks twice about.
constexpr int best_quality_smelted_in_bulk = quality::blue;

// The type comes as a plain number from the item table, so it is checked against the known ones
// before anything is gained.
void drink(Player& player, const ItemRow& potion) {
    const auto number = static_cast<Number>(potion.vs(potion_vs::number_type));
    require(contains(all_numbers, number));
    player.gain(number, potion.vs(potion_vs::amount));
}

void open_random_box(Player& player, const ItemRow& box) {
    // A key of 0 marks a box that opens without one.
    if (const int key = box.vs(random_bag_vs::key)) player.pay({key, 1});
    const Goods found = draw_from_box(player.world, box);
    player.award(found);
    client_game::OpenRandomBag news;
    list_goods(*news.mutable_items(), {found});
    player.push(GameCommand::random_bag_opened, news);
}

// The item is taken from its slot first, then its type decides the effect. A new usable type needs
// a case here.
void use_item(Player& player, const client_game::UseItemForPlayer& request) {
    const ItemRow& row = player.row_of(player.item_in(request.idx()));
    player.consume(request.idx(), row.type());
    switch (row.type()) {
        case item_type::potions: return drink(player, row);
        case item_type::fixed_bag: return player.award(fixed_box_contents(row));
        case item_type::random_bag: return open_random_box(player, row);
        default: refuse(Fail::no_reason);
    }
}

// Equipment also gives back its gems and half of what its levels cost, and leaves casting material.
void sell_slots(Player& player, const std::vector<int>& slots) {
    std::int64_t money = 0;
    int material = 0;
    GoodsList gems;
    for (const int slot : slots) {
        // A copy, because the slot is emptied two lines below while the count, the level and the
        // gems are still needed.
        const Item item = player.item_in(slot);
        const ItemRow& row = player.row_of(item);
        empty_slot(player.bag(), slot);
        // Widened before the multiplication, so that a large stack at a high price does not
        // overflow an int.
        money += std::int64_t{row.sellprice()} * item.count();
        if (row.type() != item_type::equipment) continue;
        // Doubles with each step of quality: 1 piece at quality 0, 2 at 1, 8 at 3.
        material += 1 << row.quality();
        // An item of level 4 has paid for the steps at levels 1, 2 and 3. Each step is halved by
        // itself and rounded down, so costs of 25 and 35 give back 12 + 17 = 29, not 30.
        for (int level = 1; level < item.lv(); ++level)
            money += required(player.tables.enhancement(row.quality(), level)).money() / 2;
        for (const int gem_id : item.enhance())
            if (gem_id > 0) gems.push_back({gem_id, 1});
    }
    // The answer reports by how much the purse really changed, not the sum computed above, so the
    // two may differ if gain does not credit the full amount.
    const int money_before = player.info.money();
    player.gain(Number::money, money);
    player.award({item_id::casting_material, material});
    player.award_or_mail(gems);

    client_game::SellACK answer;
    answer.set_money(player.info.money() - money_before);
    answer.set_itemnum(material);
    player.reply(answer);
}

void sell(Player& player, const client_game::EquipIdx& request) {
    // Sells from the bag only; a request that names a hero is refused.
    require(request.chessid() == 0);
    sell_slots(player, {request.bagidx()});
}

// The slots are gathered before any is sold, because selling empties them and would change the bag
// during the walk. Everything then goes through sell_slots as one sale with one answer.
void smelt_all(Player& player) {
    std::vector<int> slots;
    for (const auto& slot : player.bag().content()) {
        const ItemRow& row = player.row_of(slot.iteminfo());
        if (row.type() == item_type::equipment && row.quality() <= best_quality_smelted_in_bulk)
            slots.push_back(slot.idx());
    }
    sell_slots(player, slots);
}

void compose_gem(Player& player, const client_game::ComposeGem& request) {
    const ItemRow& gem = required(player.tables.item(request.gemmetaid()));
    // Three gems must be at hand even though a failure costs only one. With exactly three, a
    // failure leaves two, which is too few for another try.
    require(gem.type() == item_type::gem && player.count_of(gem.id()) >= gems_per_synthesis);
    // Looked up before the roll, so a gem that has no higher form is refused before anything is
    // paid.
    const ItemRow& target = required(player.tables.item(gem.vs(gem_vs::compose_target)));

    client_game::ComposeGemACK answer;
    answer.set_ok(player.world.random.chance(gem.vs(gem_vs::success_per_mille)));
    if (answer.ok()) {
        // The gems are paid only once the result is known, since success takes all three and
        // failure takes one.
        player.pay({gem.id(), gems_per_synthesis});
        player.award_or_mail({{target.id(), 1}});
    } else {
        player.pay({gem.id(), gems_lost_in_failure});
        answer.set_lose(gems_lost_in_failure);
    }
    player.reply(answer);
}

void cast(Player& player, const client_game::MakeEquip& request) {
    // The formula is used up by the casting. Its row then gives the money, the material and the
    // item to be made.
    const ItemRow& formula = player.consume(request.formulaidx(), item_type::formula);
    player.pay(Number::money, formula.vs(formula_vs::money));
    player.pay({item_id::casting_material, formula.vs(formula_vs::material_count)});
    player.award({formula.vs(formula_vs::target), 1});

    client_game::MakeEquipACK answer;
    answer.set_formulametaid(formula.id());
    answer.set_targetmetaid(formula.vs(formula_vs::target));
    player.reply(answer);
}

}  // namespace

void add_bag_commands(Commands& commands) {
    commands.on(GameCommand::use_item_for_player, use_item);
    commands.on(GameCommand::sell, sell);
    commands.on(GameCommand::sell_all, smelt_all);
    commands.on(GameCommand::compose_gem, compose_gem);
    commands.on(GameCommand::make_equip, cast);
}

}  // namespace sandbox
