/*
 * Copies what is shown of a piece into plain values, so that the view stays readable after the
 * piece itself is replaced. A worn piece also records its hero's id, by which idx() later finds
 * the hero and the slot again.
 */
#include "Classes/model/EquipVo.h"

#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/Localization.h"
#include "Classes/model/Player.h"

EquipVo::EquipVo(const Equipment& piece, const Chess* wearer)
    : name(piece.meta->name),
      meta_id(piece.meta->id),
      id(piece.id()),
      lv(piece.lv),
      type(piece.slot_type()),
      quality(static_cast<std::int16_t>(piece.meta->quality)),
      icon(piece.meta->icon),
      gv(piece.gv),
      attr_des(Localization::instance()->attr_des(piece)),
      cur_attr_des(attr_des),
      des(piece.meta->des),
      gems(piece.gems()) {
    // Returning here leaves owner_chess_id at 0, which is how is_worn() tells a bag piece, and
    // leaves the texts for worn pieces empty.
    if (!wearer) return;
    owner_chess_id = wearer->id();
    next_attr_des = Localization::instance()->next_level_attr_des(piece);
    chess_name = wearer->name();
}

client_game::EquipIdx EquipVo::idx() const {
    client_game::EquipIdx address;
    if (!is_worn()) {
        address.set_bagidx(Player::instance()->bag->slot_of(id));
        return address;
    }
    address.set_chessid(owner_chess_id);
    const std::shared_ptr<Chess> wearer = Player::instance()->get_chess(owner_chess_id);
    // The hero may be gone, or may have taken the piece off since the copy was made; both end as
    // no_slot.
    const int slot = wearer ? wearer->bag.slot_of(id) : ChessBag::no_slot;
    if (slot != ChessBag::no_slot) address.set_bagidx(slot);
    return address;
}
