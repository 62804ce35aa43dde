/*
 * Sends the requests of the equipment screen and works out their outcome by comparing the piece
 * with a remembered state. refresh() swaps in a new snapshot and stone count, announces the last
 * value that differs, and lets the open tab decide whether an animation is due before it is
 * redrawn. Enhancing is recognised by _level_memo, which drawing the enhance tab overwrites, so
 * the animation must be started before the drawing. All animations run on the _effects node, which
 * has to exist before the first tab is loaded.
 */
#include "Classes/ui/item/EquipOpLayer.h"

#include <client_game.pb.h>

#include <limits>

#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/EquipmentChoosers.h"
#include "Classes/ui/kit/Effects.h"

namespace {

// Marks a piece without a known cost. Requests compare with it explicitly, because a player with
// exactly this much money would pass the plain price check.
constexpr int no_price = std::numeric_limits<int>::max();
// The lowest VIP level that may enhance to the maximum: level 1 is refused, level 2 passes.
constexpr int enhance_max_vip_level = 2;
constexpr Placement chooser_place{.z = 999};

constexpr Vec2 hammer_position{670, 298};
constexpr float seconds_to_blow = 1.2f;
constexpr float seconds_to_recast_result = 2;

constexpr Vec2 success_position{623, 410};
constexpr Vec2 levels_position{623, 325};
constexpr float caption_scale = 0.8f;
constexpr float seconds_to_success = 1;
constexpr float seconds_between_captions = 0.2f;
constexpr float seconds_of_captions = 1;
constexpr int most_pictured_levels = 10;

int recast_stones() {
    return Player::instance()->bag->count(item_id::recast_stone);
}

void add_caption(Node& effects, std::string_view picture, Vec2 position) {
    effects.add<Image>(picture).set_name("caption").set_scale(caption_scale).set_position(position);
}

}  // namespace

EquipOpLayer::Equip_attr::Equip_attr(const Equipment& piece) : value(piece.attr_value()), growth(piece.gv) {
    const std::vector<GemVo> set = piece.gems();
    // A piece may have fewer gems listed than there are slots. The rest become empty values, so
    // two snapshots can be compared slot by slot.
    for (int slot = 0; slot < gem_slots; ++slot) gems[slot] = element_or_empty(set, slot);
}

bool EquipOpLayer::init() {
    const auto piece = _address.get_current_item();
    if (!piece) return false;
    // The snapshot and the stones are taken before any refresh(), so that the first one compares
    // with the state at opening and not with zeros.
    _snapshot = Equip_attr(*piece);
    _stones = recast_stones();
    // Made before _load_tab(), which clears it. It stays the same node while layouts come and go,
    // and its z keeps it above them.
    _effects = &add<Node>().set_z(1);
    _load_tab(enhance_tab);
    draw_ui(*piece);
    return true;
}

// ---- Requests

int EquipOpLayer::_enhance_cost(const Equipment& piece) {
    // The quality is checked first, so the cost table is not asked about one outside the known
    // range.
    if (piece.meta->quality < 0 || piece.meta->quality >= quality::count) return no_price;
    return MetaData::instance()->get_equip_lv_up_cost(piece.meta->quality, piece.lv).value_or(no_price);
}

void EquipOpLayer::start_strenthen_btn_click() {
    if (const auto piece = _address.get_current_item()) _request_enhancing(*piece, false);
}

void EquipOpLayer::start_strenthen_max_btn_click() {
    const Player& player = *Player::instance();
    if (player.vip_lv < enhance_max_vip_level) return TipsMsg::instance()->show(tip::enhance_max_needs_vip);
    const auto piece = _address.get_current_item();
    // A piece that has reached the player's level is passed over without a message.
    if (piece && piece->lv < player.level()) _request_enhancing(*piece, true);
}

// The first level must be affordable. How many more there are to be had is for the server to say.
void EquipOpLayer::_request_enhancing(const Equipment& piece, bool to_max) {
    const int cost = _enhance_cost(piece);
    if (cost == no_price || Player::instance()->money < cost)
        return TipsMsg::instance()->show(tip::cannot_afford);
    // Kept for refresh(), which sees only the new level: after a request to the maximum the hammer
    // plays without captions.
    _enhancing_to_max = to_max;
    send(to_max ? GameCommand::enhance_equip_to_max : GameCommand::enhance_equip, _address.idx());
}

void EquipOpLayer::start_insert_btn_click(int gem_slot) {
    open_screen<ChooseInsertGemLayer>(*this, chooser_place, _address, gem_slot);
}

void EquipOpLayer::uninsert_btn_click(int gem_slot) {
    play_sound("XQ");
    client_game::Outlay request;
    *request.mutable_eqpidx() = _address.idx();
    request.set_slotidx(gem_slot);
    send(GameCommand::outlay, request);
}

void EquipOpLayer::start_xilian_btn_click() {
    if (recast_stones() == 0) return TipsMsg::instance()->show(tip::cannot_afford);
    send(GameCommand::recast_equip, _address.idx());
}

// ---- Their outcome

void EquipOpLayer::refresh() {
    const auto piece = _address.get_current_item();
    if (!piece) return;
    // Both old values are swapped out before anything is compared, so a second call for the same
    // change finds no difference and announces nothing.
    const Equip_attr old = std::exchange(_snapshot, Equip_attr(*piece));
    const int old_stones = std::exchange(_stones, recast_stones());
    show_changed_attr_animation(old, piece->attr_index());

    switch (_tab) {
        case enhance_tab:
            // A level no higher than the one on show means that nothing was enhanced. The return
            // also skips the redraw below.
            if (piece->lv <= _level_memo) return;
            _play_enhancing(*piece);
            break;
        case gems_tab: engine::log::debug("insert"); break;
        case recast_tab:
            // A recast may draw the same growth again, and then only the spent stone tells of it.
            if (_stones < old_stones || piece->gv != old.growth) _play_recasting(old.growth, piece->gv);
            break;
    }
    draw_ui(*piece);
}

// Only the last difference is announced: growth goes before gems, and gems before the attribute.
void EquipOpLayer::show_changed_attr_animation(const Equip_attr& old, int attribute) const {
    Localization& words = *Localization::instance();
    std::optional<std::pair<std::string, int>> gain;
    const auto compare = [&gain](const std::string& name, int before, int now) {
        // Each difference replaces the one found before. If the attribute goes from 100 to 110 and
        // growth from 4 to 6, only growth +2 is announced.
        if (now != before) gain = {name, now - before};
    };
    compare(words.attr_des(attribute), old.value, _snapshot.value);
    for (int slot = 0; slot < gem_slots; ++slot) {
        const GemVo& before = old.gems[slot];
        const GemVo& now = _snapshot.gems[slot];
        // A slot that has just been emptied takes its attribute name from the gem that left.
        compare(words.attr_des((now.empty ? before : now).attr_index), before.value, now.value);
    }
    compare(words.ui_des(ui_group::bag, bag_text::growth), old.growth, _snapshot.growth);
    if (gain) TipsMsg::instance()->show_add(gain->first, gain->second);
}

void EquipOpLayer::_play_enhancing(const Equipment& piece) {
    if (piece.lv >= BroadcastData::notable_level)
        BroadcastData::instance()->insert_broadcast(broadcast_type::equipment_strengthened, piece.meta->id,
                                                    piece.lv);
    // This clears the effects node, so the captions have to be scheduled after it.
    _play_hammer();
    if (_enhancing_to_max) return;

    Node& effects = *_effects;
    const auto show_success = [&effects] { add_caption(effects, "QHCG.png", success_position); };
    // The difference is worked out now and kept by value, because draw_ui() raises _level_memo
    // long before the caption appears. A rise from 9 to 12 shows "DJJ3.png", and one of more than
    // ten levels shows the success caption alone.
    const auto show_levels = [&effects, levels = piece.lv - _level_memo] {
        if (levels <= most_pictured_levels)
            add_caption(effects, concat("DJJ", levels, ".png"), levels_position);
    };
    // Success appears after 1 second and the levels after 1.2, together with the sound of the
    // blow. At 2.2 seconds everything is removed.
    effects.run(act::sequence(act::delay(seconds_to_success), show_success,
                              act::delay(seconds_between_captions), show_levels,
                              act::delay(seconds_of_captions), [&effects] { effects.remove_children(); }));
}

void EquipOpLayer::_play_recasting(int old_growth, int new_growth) {
    engine::log::debug("xilian");
    // An earlier result may still be open. It is hidden while its numbers change, and comes back
    // after two seconds, when the hammer has struck.
    _show_xilian_result(false);
    const Node& result = _layout->get("img_result");
    show_text(result, "equip_grouth_number_pre", std::max(old_growth, 0));
    show_text(result, "equip_grouth_number", new_growth);
    _play_hammer();
    _effects->run(act::sequence(act::delay(seconds_to_recast_result), [this] { _show_xilian_result(true); }));
}

void EquipOpLayer::_play_hammer() {
    _clear_effects();
    play_armature(*_effects, "qhdl", hammer_position);
    _effects->run(act::sequence(act::delay(seconds_to_blow), [] { play_sound("DATIE"); }));
}

void EquipOpLayer::_clear_effects() {
    _effects->stop_actions();
    _effects->remove_children();
}
