/*
 * Finds a piece again from its id and place each time it is asked for, and keeps no pointer to it.
 * Pieces in the bag are found by id, worn ones through the hero and the slot.
 */
#include "Classes/model/EquipAddress.h"

#include <client_game.pb.h>

#include "Classes/model/Player.h"

std::shared_ptr<const Equipment> EquipAddress::get_current_item() const {
    const Player& player = *Player::instance();
    if (!is_worn()) return std::dynamic_pointer_cast<Equipment>(player.bag->get_by_id(id));

    const std::shared_ptr<Chess> wearer = player.get_chess(owner_chess_id);
    const std::shared_ptr<Equipment> piece = wearer ? wearer->get_equiped(position) : nullptr;
    // Another piece may be worn in that slot by now, so the id has to match as well.
    return piece && piece->id() == id ? piece : nullptr;
}

std::string EquipAddress::wearer_name() const {
    const std::shared_ptr<Chess> wearer = Player::instance()->get_chess(owner_chess_id);
    return wearer ? wearer->name() : "";
}

client_game::EquipIdx EquipAddress::idx() const {
    client_game::EquipIdx address;
    // The bag slot is not part of the address, so it is looked up at the moment of the request.
    address.set_bagidx(is_worn() ? position : Player::instance()->bag->slot_of(id));
    if (is_worn()) address.set_chessid(owner_chess_id);
    return address;
}
