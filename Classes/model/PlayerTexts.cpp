// The members of the text classes that need the player or an item, which Classes/data does not know.
#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Probability.h"
#include "Classes/data/RandomName.h"
#include "Classes/model/Player.h"
#include "Engine/io/Log.h"

std::string Localization::attr_des(const Gem& gem) const {
    return attr_des(gem.meta);
}

std::string Localization::attr_des(const Equipment& piece) const {
    return _bonus_des(piece.attr_index(), piece.attr_value());
}

// Describes the piece as if it had gained one more step of `gv`, without changing it: a value of
// 30 with a `gv` of 5 gives the text for 35.
std::string Localization::next_level_attr_des(const Equipment& piece) const {
    return _bonus_des(piece.attr_index(), piece.attr_value() + piece.gv);
}

// Passes only the attribute's index, so the text carries no value, unlike attr_des for the gem
// itself.
std::string Localization::attr_des_colon(const Gem& gem) const {
    return attr_des(gem.attr_index()) + colon;
}

std::string Localization::attr_des_colon(const Equipment& piece) const {
    return attr_des(piece.attr_index()) + colon;
}

std::string RandomName::name_with_out_player_name() const {
    // Bounds the redraws, so the loop ends even if the draw keeps giving the player's own name.
    // After 100 such draws that name is returned after all.
    constexpr int most_draws = 100;
    std::string drawn;
    for (int draw = 0; draw < most_draws; ++draw) {
        drawn = name(Probability::chose_between(0, 1) != 0);
        if (drawn != Player::instance()->name) break;
    }
    return drawn;
}

void BroadcastData::insert_broadcast(int type, int id, int level, int quality) {
    const auto wording = _templates.find(type);
    // A type without a template is logged and queues nothing, so the entries in the queue have
    // their wording.
    if (wording == _templates.end()) {
        engine::log::error("Assert failed: BroadcastData, no this type (", type, ")");
        return;
    }
    // The role's name is read at this moment, so the player must be filled in before a broadcast
    // is inserted.
    _queue.push_back({.type = type,
                      .id = id,
                      .pieces = wording->second.pieces,
                      .level = level,
                      .role_name = Player::instance()->name,
                      .quality = quality});
}
