/*
 * Runs the two choosers on one shared layout, each with its own card and captions. A chooser calls
 * build(), fills its list and then calls show_cards(), after which draw_card() reads that list by
 * index. A tap on a card sends a request straight from its handler. Putting a piece on or
 * inserting a gem also closes the chooser, while taking a piece off leaves it open.
 */
#include "Classes/ui/item/EquipmentChoosers.h"

#include <client_game.pb.h>

#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/ItemCards.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"

void Chooser::build(std::string_view card_template, std::string_view captions) {
    Widget& root = add_layout("scene/main_ui/equip_change.ExportJson");
    root.get(captions).set_visible(true);
    for (const char* way_out : {"Button_close", "Button_pre"})
        on_tap(root.get<Button>(way_out), &Chooser::close, Feedback::sound);
    // The callback keeps a reference to the template, so the template has to stay in the layout
    // for as long as cards are drawn from it. The pages must exist before show_cards() is called.
    _pages.emplace(root, root.get<PageView>("PageView_list"),
                   [this, &card = root.get<Widget>(card_template)](Widget& page, int index) -> Widget& {
                       return draw_card(page, card, index);
                   });
}

// ---- A piece for a hero

bool ChangeEquipLayer::init() {
    build("equplist", "Panel_for_hero");
    if (const auto hero = Player::instance()->get_chess(_chess_id)) {
        show_icon(root().get<Image>("img_receiver"), *hero);
        show_name(root().get<Text>("Label_receiver"), hero->name(), hero->quality);
    }
    refresh();
    return true;
}

void ChangeEquipLayer::refresh() {
    // The list is replaced before the cards are shown again, because drawing uses its indexes.
    _equip_list = Player::instance()->get_all_equipment_vo(_equip_type);
    show_cards(_equip_list.size());
}

Widget& ChangeEquipLayer::draw_card(Widget& page, const Widget& card_template, int index) {
    Widget& card = add_equipment_card(page, card_template, _equip_list[index]);
    // The handlers hold their own copy of the address, so they do not depend on the list, which
    // refresh() replaces.
    const EquipAddress piece = EquipAddress::of(_equip_list[index]);
    Button& on = card.get<Button>("Button_on");
    Button& off = card.get<Button>("Button_off");
    on_tap(
        on, [this, piece] { equip_chess(piece); }, Feedback::press_and_sound);
    on_tap(
        off, [this, piece] { chang_equip_owner(piece); }, Feedback::press_and_sound);
    // A worn piece can only be taken off here, and one that nobody wears can only be put on.
    on.set_visible(!piece.is_worn());
    off.set_visible(piece.is_worn());
    return card;
}

void ChangeEquipLayer::equip_chess(const EquipAddress& piece) {
    client_game::ArmChess request;
    request.set_chessid(_chess_id);
    request.set_bagidx(piece.idx().bagidx());
    send(GameCommand::arm_chess, request);
    close();
}

void ChangeEquipLayer::chang_equip_owner(const EquipAddress& piece) {
    client_game::DisarmChess request;
    // The wearer's id is sent, which need not be that of the hero the chooser was opened for. The
    // bag index carries the type of equipment here, not a slot of the bag.
    request.set_chessid(piece.owner_chess_id);
    request.set_bagidx(_equip_type);
    send(GameCommand::disarm_chess, request);
}

// ---- A gem for a piece

bool ChooseInsertGemLayer::init() {
    build("baglist_jews", "Panel_for_piece");
    // Without the piece only the heading stays unfilled. The gems are listed all the same.
    if (const auto piece = _piece.get_current_item()) {
        show_icon(root().get<Image>("img_receiver"), *piece->meta);
        show_name(root().get<Text>("Label_receiver"), piece->meta->name, piece->meta->quality);
    }
    _gems = Player::instance()->bag->get_all(item_type::gem);
    show_cards(_gems.size());
    return true;
}

Widget& ChooseInsertGemLayer::draw_card(Widget& page, const Widget& card_template, int index) {
    const Item& gem = *_gems[index];
    Widget& card = add_gem_card(page, card_template, *gem.meta, static_cast<int>(gem.count));
    // The card keeps the gem's id and not its slot, which may change while the chooser is open.
    on_tap(
        card.get<Button>("Button_insert"), [this, id = gem.id()] { start_insert_btn_click(id); },
        Feedback::press);
    return card;
}

void ChooseInsertGemLayer::start_insert_btn_click(int gem_id) {
    play_sound("XQ");
    client_game::Inlay request;
    request.set_slotidx(_gem_slot);
    // The slot is looked up at the tap, so it is the one that holds the gem now.
    request.set_gemidx(Player::instance()->bag->slot_of(gem_id));
    *request.mutable_eqpidx() = _piece.idx();
    send(GameCommand::inlay, request);
    close();
}
