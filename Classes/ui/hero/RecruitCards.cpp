/*
 * Shows what a recruit brought, as a hero card, a soul card or ten icons that turn over one by
 * one. RecruitResult picks the card by its number of souls, both for a single recruit and for a
 * tapped icon. The ten-draw popup gathers one signal per result, shuffles when the tenth is in and
 * then reveals the icons in a chain of delayed calls. From then on an icon's tag and its index in
 * _results must stay in step.
 */
#include "Classes/ui/hero/RecruitCards.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hero/HeroBonds.h"
#include "Classes/ui/hero/RecruitChessUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/widgets/Layouts.h"

namespace {

constexpr float reveal_seconds = 0.5f;
constexpr float flip_seconds = 0.2f;

// The quality that an icon of the ten-draw shows: for souls, the one that they lead to.
int shown_quality(const RecruitResult& result, const Chess& hero) {
    const bool ranks_up = !result.is_new_hero() && hero.quality < hero.meta->qualityLimit;
    return ranks_up ? hero.quality + 1 : hero.quality;
}

}  // namespace

void RecruitCard::close() {
    // Only the single-recruit screen keeps a summoning effect behind the card. Under another
    // parent, such as the ten-draw popup, the cast gives null and there is nothing to remove.
    if (auto* const screen = dynamic_cast<RecruitChessUI*>(parent())) screen->remove_recruit_effect();
    Popup::close();
    CommFunction::removeChessTexture(_chess_id);
}

void RecruitCard::unveil() {
    root().get("veil").set_visible(false);
    engine::Layouts::instance().play(root(), "flash");
}

void RecruitCard::light_up(int quality) {
    for (const auto& light : root().get("Panel_halo").children())
        light->set_color(CommFunction::get_clor_with_quality(quality));
    for (const char* animation : {"arrive", "shine"}) engine::Layouts::instance().play(root(), animation);
}

bool RecruitChessInfoUI::init() {
    const MetaChess* const row = MetaData::instance()->get_chess(_chess_id);
    // Everything below reads the row, so a missing one ends the building of the card here.
    if (!row) throw engine::BuildError(concat("no row for hero ", _chess_id));

    const Node& border = add_layout("scene/main_ui/recruit_chess.ExportJson").get("Panel_border");
    // The handler is auto because the two callbacks differ in type: close is a member of
    // RecruitCard, check_btn_click one of this class. Every button is bound, and visibility
    // decides which ones the player can use.
    const auto offer = [&](std::string_view name, auto handler, bool offered) {
        Button& button = border.get<Button>(name);
        on_tap(button, handler, Feedback::press_and_sound);
        button.set_visible(offered);
    };
    offer("button_ok", &RecruitChessInfoUI::close, !_from_book);
    offer("button_continue", &RecruitChessInfoUI::check_btn_click, !_from_book);
    offer("button_close", &RecruitChessInfoUI::close, _from_book);
    root().get("img_title").set_visible(!_from_book);

    draw_ui(*row);
    if (!_from_book) play_sound("recruit_hero");
    return true;
}

void RecruitChessInfoUI::draw_ui(const MetaChess& row) {
    const auto owned = Player::instance()->get_chess(_chess_id);
    // A recruited hero shows the quality it has now. The book, or a hero the player doesn't own,
    // falls back to the highest quality in the table.
    const int quality = owned && !_from_book ? owned->quality : row.qualityLimit;
    root().get<DigitLabel>("chess_quality_LabelAtlas").set_text(concat(quality));
    show_hero_sheet(root(), row, quality, row.attr);
    light_up(quality);
    _draw_bonds();
}

// Lists names only, without judging conditions, so that it also works for a hero who isn't owned.
// Heroes come before equipment, as in bonds_of(), and names past the fifth are left out.
void RecruitChessInfoUI::_draw_bonds() {
    std::vector<std::string> names;
    for (const auto* bond : MetaData::instance()->get_chess_connection(_chess_id))
        names.push_back(bond->name);
    for (const auto* bond : MetaData::instance()->get_chess_equip_rel(_chess_id)) names.push_back(bond->name);

    for (int i = 0; i < max_shown_bonds; ++i) {
        Node& place = root().get(concat("img_fate", i + 1));
        place.set_visible(i < std::ssize(names));
        // Hidden places are skipped because names[i] would lie past the end of the list.
        if (place.is_visible()) show_text(place, "Label_name", names[i]);
    }
    root().get("Label_no_fate").set_visible(names.empty());
}

void RecruitChessInfoUI::check_btn_click() {
    // The hero's screen is opened on the card's parent, not on the card, so that it outlives the
    // close() that follows.
    open_screen<ChessInfo>(*parent(), {}, Player::instance()->get_all_chess(), _chess_id);
    close();
}

bool RecruitSoulInfoUI::init() {
    // Souls belong to a hero the player already has, and the name, quality and anchor below are
    // read from that hero.
    const auto hero = Player::instance()->get_chess(_chess_id);
    if (!hero) throw engine::BuildError(concat("souls of hero ", _chess_id, ", who is not owned"));

    Widget& root = add_layout("scene/main_ui/recruit_soul.ExportJson");
    on_tap(root.get<Button>("button_ok"), &RecruitSoulInfoUI::close, Feedback::press_and_sound);
    root.get<Image>("chess_icon").set_picture(hero_picture(_chess_id)).set_anchor(hero->meta->anchor);
    show_name(root.get<Text>("LabelBMFont_chess_name"), hero->name(), hero->quality);
    light_up(hero->quality);
    show_text(root, "LabelBMFont", _num);
    play_sound("recruit_souls");
    return true;
}

RecruitCard* RecruitResult::open_card(Node& parent) const {
    // Zero souls mean a new hero; a result with 15 souls opens the soul card with that number.
    if (is_new_hero()) return open_screen<RecruitChessInfoUI>(parent, {}, chess_id, false);
    return open_screen<RecruitSoulInfoUI>(parent, {}, chess_id, souls);
}

bool RecruitrTenGetInfoUI::init() {
    Widget& root = add_layout("scene/main_ui/recruit_ten.ExportJson");
    on_tap(root.get<Button>("button_ok"), &RecruitrTenGetInfoUI::close, Feedback::press_and_sound);
    for (int i = 0; i < draw_count; ++i) {
        _icons[i] = &root.get<Image>(concat("chess", i + 1));
        // The tag is the index into _results that icon_img_click() uses.
        _icons[i]->set_tag(i);
        on_tap(*_icons[i], &RecruitrTenGetInfoUI::icon_img_click, Feedback::press_and_sound);
    }
    listen(GameSession::chess_add_inform_sig, &RecruitrTenGetInfoUI::recive_ten_get_data);
    // If the request fails, the popup closes itself rather than wait for results that will not
    // come.
    _draw.begin([this] { close(); });
    return true;
}

void RecruitrTenGetInfoUI::recive_ten_get_data(int chess_id, int num) {
    _results.push_back({chess_id, num});
    // Results arrive one by one, and nothing is drawn until there are exactly ten. A later signal
    // makes the count eleven and so doesn't start the reveal again.
    if (_results.size() != draw_count) return;

    _draw.end();
    // Going up from index 1, each result swaps with one chosen between 0 and its own index. This
    // has to happen before draw_ui() ties results to icons, or a tapped icon would open the wrong
    // card.
    for (int i = 1; i < draw_count; ++i) std::swap(_results[i], _results[Probability::chose_between(0, i)]);
    draw_ui();
}

void RecruitrTenGetInfoUI::draw_ui() {
    for (int i = 0; i < draw_count; ++i) {
        const RecruitResult& result = _results[i];
        const auto hero = Player::instance()->get_chess(result.chess_id);
        // A hero who isn't owned leaves its icon as the layout made it, and the other nine are
        // still filled.
        if (!hero) {
            engine::log::warning("the ten-draw gave hero ", result.chess_id, ", who is not owned");
            continue;
        }
        const Image& icon = *_icons[i];
        const int quality = shown_quality(result, *hero);
        icon.get<Image>("img_icon").set_picture(icon_picture(hero->meta->faceId));
        icon.get<Image>("img_quality").set_picture(quality_picture(quality));
        icon.get<DigitLabel>("chess_quality_LabelAtlas").set_text(concat(quality));
        show_text(icon, "Label_name", hero->meta->name);
        icon.get("img_soul").set_visible(!result.is_new_hero());
        icon.get("img_new").set_visible(result.is_new_hero());
    }
    show_animation(0);
}

// Reveals one icon and schedules the next, so index 10 is the end of the chain. At half a second
// per icon, the OK button appears about five seconds after the first turn.
void RecruitrTenGetInfoUI::show_animation(int index) {
    if (index == draw_count) {
        root().get("button_ok").set_visible(true);
        return;
    }
    Image& icon = *_icons[index];
    root().get(concat("back", index + 1)).set_visible(false);
    icon.set_visible(true);
    icon.run(act::turn(flip_seconds, 80, 0));
    // Runs beside the turn, not after it: the flip takes 0.2 seconds and the next icon starts 0.5
    // seconds after this one.
    icon.run(act::sequence(act::delay(reveal_seconds), [this, index] { show_animation(index + 1); }));

    const bool is_new = _results[index].is_new_hero();
    // The effect is added to the icon's parent because the icon's position is given in the
    // parent's coordinates.
    flash_armature(*icon.parent(), is_new ? "reveal_hero" : "reveal_souls", icon.position());
    play_sound(is_new ? "reveal_hero" : "reveal_souls");
}
