// Equipment: wearing, enhancing, recasting and gems. A worn piece sits in the slot of its slot type.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"

namespace sandbox {
namespace {

using client_game::EquipIdx;

constexpr int enhance_to_max_vip_level = 2;

// Finds the piece in the bag when chessid is 0, otherwise among what that hero wears, where bagidx
// is the slot. Anything but equipment is refused. The result refers to the player's own data, so
// callers change the piece in place.
Item& piece_at(Player& player, const EquipIdx& address) {
    client_game::Bag& bag =
        address.chessid() == 0 ? player.bag() : *player.hero(address.chessid()).mutable_equiped();
    Item& piece = required(item_at(bag, address.bagidx()));
    require(player.row_of(piece).type() == item_type::equipment);
    return piece;
}

// The bag changes are taken before reply, because reply runs the reporter first and would send
// them ahead instead of inside this answer.
void answer_with_change(Player& player, const Hero& hero) {
    client_game::ArmChessAck answer;
    *answer.mutable_info() = player.reporter.take_bag_changes();
    *answer.mutable_chessattr() = own_attributes(player.tables, player.saved, hero).message();
    answer.set_hiremoneycost(hero.hiremoneycost());
    player.reply(answer);
}

// The piece is stored in the bag before its slot is emptied, as the pointer leads into that slot.
// An empty slot is refused.
void take_off(Player& player, Hero& hero, int slot) {
    player.store(required(item_at(hero.equiped(), slot)));
    empty_slot(*hero.mutable_equiped(), slot);
}

void arm(Player& player, const client_game::ArmChess& request) {
    Hero& hero = player.hero(request.chessid());
    // Copied before consume removes it: consume gives back only the table row, without the piece's
    // own level, growth and gems.
    Item piece = player.item_in(request.bagidx());
    const int slot = player.consume(request.bagidx(), item_type::equipment).vs(equipment_vs::slot_type);
    // The piece worn so far goes back to the bag first, or fill_slot would replace it and it would
    // be lost.
    if (item_at(hero.equiped(), slot)) take_off(player, hero, slot);
    fill_slot(*hero.mutable_equiped(), slot, std::move(piece));
    answer_with_change(player, hero);
}

void disarm(Player& player, const client_game::DisarmChess& request) {
    Hero& hero = player.hero(request.chessid());
    // Here bagidx names the slot on the hero, not a place in the bag.
    take_off(player, hero, request.bagidx());
    answer_with_change(player, hero);
}

// False at the leader's level or without the money.
bool try_enhancing(Player& player, Item& piece) {
    // The cost goes by quality and present level. Without a row for them the piece cannot rise
    // further, which is also answered with false.
    const auto* cost = player.tables.enhancement(player.row_of(piece).quality(), piece.lv());
    if (!cost || piece.lv() >= player.level() || player.info.money() < cost->money()) return false;
    player.pay(Number::money, cost->money());
    piece.set_lv(piece.lv() + 1);
    // Each level adds the growth once. A piece of level 3 with growth 5 and dv 10 reaches level 4
    // with dv 15, the same as recast's 5 * (4 - 1).
    piece.set_dv(piece.dv() + piece.gv());
    count_deed(player, Deed::enhancement);
    return true;
}

void enhance(Player& player, const EquipIdx& address) {
    require(try_enhancing(player, piece_at(player, address)));
}

void enhance_to_max(Player& player, const EquipIdx& address) {
    require(player.info.viplv() >= enhance_to_max_vip_level);
    Item& piece = piece_at(player, address);
    // The first step must succeed, so a request that cannot raise the piece at all is refused. The
    // loop then goes on until the level, the cost table or the money stops it, which is no
    // failure.
    require(try_enhancing(player, piece));
    while (try_enhancing(player, piece)) {
    }
}

// The new growth also counts for the levels already gained.
void recast(Player& player, const EquipIdx& address) {
    // Paid before the piece is looked up, so no reference into the bag is held while the payment
    // changes it.
    player.pay({item_id::recast_stone, 1});
    Item& piece = piece_at(player, address);
    const ItemRow& row = player.row_of(piece);
    piece.set_gv(
        player.world.random.between(row.vs(equipment_vs::min_growth), row.vs(equipment_vs::max_growth)));
    // Level 1 counts as no gain: growth 7 gives a dv of 21 at level 4 and 0 at level 1.
    piece.set_dv(piece.gv() * (piece.lv() - 1));
}

// The id of the gem in a piece's socket, 0 if it is empty.
int& socket_of(Player& player, const EquipIdx& address, int socket) {
    Item& piece = piece_at(player, address);
    // The length of the enhance list is the number of sockets, counted from 0.
    require(socket >= 0 && socket < piece.enhance_size());
    return (*piece.mutable_enhance())[socket];
}

void inlay(Player& player, const client_game::Inlay& request) {
    const ItemRow& gem = player.consume(request.gemidx(), item_type::gem);
    // The exchange puts the gem in and hands back what was there. Anything but 0 means the socket
    // was taken, and the request is refused.
    require(std::exchange(socket_of(player, request.eqpidx(), request.slotidx()), gem.id()) == 0);
}

void outlay(Player& player, const client_game::Outlay& request) {
    // Empties the socket and keeps the old id, which is needed to give the gem back.
    const int gem_id = std::exchange(socket_of(player, request.eqpidx(), request.slotidx()), 0);
    require(gem_id != 0);
    player.award({gem_id, 1});
}

}  // namespace

void add_equipment_commands(Commands& commands) {
    commands.on(GameCommand::arm_chess, arm);
    commands.on(GameCommand::disarm_chess, disarm);
    commands.on(GameCommand::enhance_equip, enhance);
    commands.on(GameCommand::enhance_equip_to_max, enhance_to_max);
    commands.on(GameCommand::recast_equip, recast);
    commands.on(GameCommand::inlay, inlay);
    commands.on(GameCommand::outlay, outlay);
}

}  // namespace sandbox
