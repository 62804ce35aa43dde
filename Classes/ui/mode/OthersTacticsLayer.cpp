/*
 * Shows another player's heroes on a three by three grid and lets the player challenge them. init
 * fills the grid from _detail and tags each cell with its hero's id, which view_chess later uses
 * to open the details at that hero. A challenge sends only the rival's id, and without vigor it
 * opens the item popup instead.
 */
#include "Classes/ui/mode/OthersTacticsLayer.h"

#include "Classes/model/Player.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

constexpr int grid_side = 3;
constexpr Placement hero_detail{.z = 999, .tag = 1212};

bool is_on_grid(int line) {
    return line >= 0 && line < grid_side;
}

}  // namespace

bool OthersTacticsLayer::init() {
    Widget& root = add_layout("scene/main_ui/enemy_tactics.ExportJson");
    on_tap(root.get<Button>("Button_close"), &OthersTacticsLayer::close, Feedback::press_and_sound);
    Button& challenge = root.get<Button>("Button_fight");
    on_tap(challenge, &OthersTacticsLayer::fight, Feedback::press_and_sound);
    // The player may be one of the champions.
    set_available(challenge, _rival.id != Player::instance()->id);
    show_text(root, "LabelBMFont_player_name", _rival.name);
    show_text(root, "LabelBMFont_player_level", _rival.level);
    show_text(root, "LabelBMFont_player_ranking", _rival.rank);

    for (const auto& place : _detail.info()) {
        // A place outside the grid could hit another cell: row 3 of column 0 would give face4,
        // which belongs to row 0 of column 1.
        if (!is_on_grid(place.row()) || !is_on_grid(place.col())) continue;
        // The faces are numbered from 1, column by column: row 1 of column 2 is face8.
        Image& cell = root.get<Image>(concat("face", grid_side * place.col() + place.row() + 1));
        // A cell without an icon gets neither tag nor handler.
        if (!show_hero_icon(cell, place.chessid(), get_chess_quality(place.chessid()))) continue;
        cell.set_tag(place.chessid());
        on_tap(cell, &OthersTacticsLayer::view_chess, Feedback::press_and_sound);
    }
    return true;
}

int OthersTacticsLayer::get_chess_quality(int chess_id) const {
    for (const auto& hero : _detail.chess())
        if (hero.id() == chess_id) return hero.quality();
    // A hero placed on the grid but absent from the list counts as white.
    return quality::white;
}

void OthersTacticsLayer::view_chess(Widget& cell) {
    engine::log::debug(_detail.chess_size());
    Heroes heroes;
    for (const auto& message : _detail.chess()) {
        // All the rival's heroes go along, not just the tapped one, except those without a table
        // row.
        if (auto hero = std::make_shared<Chess>(message, _rival.name); hero->meta)
            heroes.push_back(std::move(hero));
    }
    open_screen<ChessInfo>(*this, hero_detail, std::move(heroes), cell.tag(), ChessInfo::Owner::other_player);
}

void OthersTacticsLayer::fight() {
    if (Player::instance()->vigor <= 0) {
        open<ItemUsesLayer>(ItemUsesLayer::ITEM_TYPE::vigor);
        return;
    }
    client_game::Id request;
    request.set_id(_rival.id);
    _fight.send({ReturnTo::arena, _rival.name, _rival.level}, GameCommand::rank_pvp, request);
}
