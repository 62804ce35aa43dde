/*
 * Builds a hero from the server's message and keeps its attributes as the sum of base values and
 * worn equipment. Both update() overloads end in the same full recalculation, which reads the bag
 * as it is at that moment. After a change to the bag, update() has to run again before
 * `equip_attr` and `attr` reflect it.
 */
#include "Classes/model/Chess.h"

#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"

namespace {

constexpr unsigned counted_gem_slots = 3;

}  // namespace

Chess::Chess(const client_game::Chess& message, std::string other_role)
    : meta(MetaData::instance()->get_chess(message.id())),
      quality(static_cast<std::int16_t>(message.quality())),
      level(static_cast<std::int16_t>(message.level())),
      xp(message.xp()),
      hire_money_cost(message.hiremoneycost()),
      power_skill_id(message.powerskillid()),
      bag(message.equiped()),
      _other_role(std::move(other_role)) {
    // Needs the bag already filled, which the initializers have done by now.
    update(message.attr());
}

std::string Chess::name() const {
    if (!meta) return {};
    // Another player's main hero goes by that player's role name; his other heroes fall through to
    // the check below.
    if (!_other_role.empty() && std::ranges::count(MetaChess::main_chess_id, meta->id) > 0)
        return _other_role;
    const Player* player = Player::instance();
    return meta->id == player->main_chess_id ? player->name : meta->name;
}

std::shared_ptr<Equipment> Chess::get_equiped(int slot_type) const {
    for (const auto& piece : get_equiped())
        if (piece->slot_type() == slot_type) return piece;
    return nullptr;
}

void Chess::update(const client_game::MetaData_Chess_Attr& base) {
    update(MetaChess::Attr(base));
}

void Chess::update(const MetaChess::Attr& base) {
    base_attr = base;
    // Starting from zero keeps repeated updates from adding the same equipment twice.
    equip_attr = MetaChess::Attr::ZERO;
    for (const auto& piece : get_equiped()) {
        equip_attr[piece->attr_index()] += piece->attr_value();
        for (unsigned slot = 0; slot < counted_gem_slots; ++slot) {
            const std::shared_ptr<Gem> gem = piece->outlay(slot);
            // A slot may hold no gem, and a gem's attribute index is checked before it is used as
            // a subscript.
            if (gem && attribute::is_valid(gem->attr_index()))
                equip_attr[gem->attr_index()] += gem->attr_value();
        }
    }
    // For one attribute, base 100, a piece of 10 and a gem of 5 give 115.
    attr = base_attr;
    attr += equip_attr;
}
