// Keeps the player's bag and the heroes' worn items in step with the server, and reports item operations.
#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

// An empty slot counts as 0, so an item that arrives in one shows up as a rise.
unsigned count_in(const PlayerBag& bag, int slot) {
    const std::shared_ptr<Item> item = element_or_empty(bag.slots, slot);
    return item ? item->count : 0;
}

}  // namespace

// Heroes' worn items come first, then the player's bag. A hero that the player does not have is
// skipped, and the rest of the message still applies.
void GameSession::_refresh_bag(const client_game::BagContentChangeInform& inform) {
    Player& player = *Player::instance();
    for (const auto& worn : inform.cinfo()) {
        const std::shared_ptr<Chess> hero = player.get_chess(worn.chessid());
        if (!hero) continue;
        for (const client_game::SlotInfo& slot : worn.info()) hero->bag.set_slot(slot);
        // A piece that was strengthened or got a gem comes without new attributes for its wearer.
        hero->update(hero->base_attr);
    }

    // The worn items above are already in place by now; without a bag only the bag's part is left
    // out.
    if (!player.bag) return;
    for (const client_game::SlotInfo& slot : inform.pinfo()) {
        // Must be read before set_slot overwrites the slot. A rise from 3 to 5 notes the item's
        // meta id once, not twice; a fall from 5 to 2 notes nothing.
        const unsigned count_before = count_in(*player.bag, slot.idx());
        player.bag->set_slot(slot);
        if (count_in(*player.bag, slot.idx()) > count_before)
            player.unchecked_items.push_back(slot.iteminfo().metaid());
    }
}

void GameSession::bag_content_change_inform(const client_game::BagContentChangeInform& inform) {
    _refresh_bag(inform);
    // Everything below is for the screens. Player has been updated above, so a hub opened later
    // starts from the right contents.
    if (!MainUI::this_layer) return;
    bag_change_inform_sig(inform);
    MainUI::this_layer->refresh_bag();
    bag_content_change_sig();
}

void GameSession::item_swap_between_bag(const client_game::ArmChessAck& ack) {
    _refresh_bag(ack.info());
    for (const auto& worn : ack.info().cinfo()) {
        const std::shared_ptr<Chess> hero = Player::instance()->get_chess(worn.chessid());
        if (!hero) continue;
        // _refresh_bag has just updated the hero with the attributes it had before the swap. This
        // second update uses those from the reply, so it has to come after.
        hero->update(ack.chessattr());
        // Goes on to the next hero instead of returning, because the remaining heroes need their
        // attributes even without a hub.
        if (!MainUI::this_layer) continue;
        item_swap_between_bag_sig();
        MainUI::this_layer->refresh_pve_ui();
    }
}

// Each gain gets its own tip, and a zero gets none: 0 items and 500 money show only the money. The
// material's tip also needs its table entry, which supplies the name.
void GameSession::sell_ack(const client_game::SellACK& ack) {
    const MetaItem* material = MetaData::instance()->get_item(item_id::casting_material);
    if (ack.itemnum() > 0 && material) TipsMsg::instance()->show_add(material->name, ack.itemnum());
    if (ack.money() > 0) TipsMsg::instance()->show_add(Localization::instance()->money_name, ack.money());
}

void GameSession::compose_gem_success_ack(const client_game::ComposeGemACK& ack) {
    if (MainUI::this_layer) MainUI::this_layer->compose_gem_success(ack.ok(), ack.lose());
}

void GameSession::open_random_bag_ack(const client_game::OpenRandomBag& ack) {
    open_random_bag_sig(ack);
}

// The parameter has no name because nothing in the message is used; the hub learns only that the
// reply came.
void GameSession::make_equip_ack(const client_game::MakeEquipACK&) {
    if (MainUI::this_layer) MainUI::this_layer->make_equip_ack();
}
