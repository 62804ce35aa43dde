/*
 * Shows the player's heroes as cards, or the souls from which heroes are summoned and raised in
 * rank. _show_tab() fills _hero_ids or _souls, and _pages then asks for cards by their index in
 * that list. The mode decides which card template is used and what its buttons do; a button
 * carries the hero's id as its tag for the handler to read. Game signals lead to refresh(). Hiring
 * out is shown at once and taken back on a refusal, while summons and rank-ups are celebrated when
 * the news arrives.
 */
#include "Classes/ui/hero/ChessList.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hero/ChessTrainLayer.h"
#include "Classes/ui/hero/ChessUpInfoLayer.h"
#include "Classes/ui/hero/RecruitCards.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr int curtain_tag = 162;
constexpr float celebration_seconds = 1.2f;

namespace card_template {
constexpr std::string_view hero = "img_chessl_list";
constexpr std::string_view experience = "img_chessl_exp";
constexpr std::string_view training = "img_chessl_xiulian";
constexpr std::string_view summon = "img_soul_list";
constexpr std::string_view rank_up = "img_soul_list_2";
}  // namespace card_template

// A card's button, which carries the hero's id.
Widget& button_for(Widget& card, std::string_view name, int chess_id) {
    Widget& button = card.get<Widget>(name);
    button.set_tag(chess_id);
    return button;
}

}  // namespace

bool ChessList::init() {
    Widget& root = add_layout("scene/main_ui/chess_list.ExportJson");
    const Node& menu = root.get("Panel_menu");
    on_tap(menu.get<Button>("Button_close"), &ChessList::close, Feedback::sound);
    on_tap(menu.get<Button>("Button_pre"), &ChessList::close, Feedback::sound);

    Button& training = menu.get<Button>("button_xiulian");
    on_tap(training, &ChessList::train_button_click, Feedback::sound);
    training.set_visible(_mode == Mode::roster || _mode == Mode::experience_item);
    _tabs.bind(menu, {"button_chess", "button_sprite"}, [this](int) { _show_tab(); });
    // Outside the roster the tab buttons are hidden, so the list stays on the tab it opened with.
    for (const Tab tab : {heroes_tab, souls_tab}) _tabs.button(tab).set_visible(_mode == Mode::roster);
    _tabs.select(_first_tab);

    // The callback reads the list of the current tab, so tab and list have to change together, as
    // they do in _show_tab().
    _pages.emplace(root, root.get<PageView>("PageView_list"), [this](Widget& page, int index) -> Widget& {
        if (_tabs.current() == souls_tab) return _add_soul_card(page, _souls[index]);
        const std::shared_ptr<Chess> hero = Player::instance()->get_chess(_hero_ids[index]);
        // A hero who has gone since the ids were gathered leaves an empty place, so the cards
        // after him keep their index.
        return hero ? _add_hero_card(page, *hero) : _pages->add_empty_place(page);
    });

    listen(GameSession::chess_rank_up_sig, &ChessList::refresh);
    listen(GameSession::chess_attr_change_sig, &ChessList::refresh);
    // A summon raises the rank-up signal only for the list that the hub opened itself.
    listen(GameSession::chess_add_inform_sig, &ChessList::refresh);

    _draw_hire_panel();
    // _pages must have been made by now, since filling a tab shows its pages.
    _show_tab();
    return true;
}

void ChessList::onExit() {
    CommFunction::removeChessTextures();
}

void ChessList::refresh() {
    // The ids and their order stay as they are; the cards are drawn anew from the player's current
    // data.
    if (_tabs.current() == heroes_tab) return _pages->redraw();
    // The celebration belongs to a request sent from this list. The souls are filled again in
    // either case, because their counts may have changed.
    if (_soul_request.end()) _celebrate();
    fill_chess_sprite();
}

// ---- The two lists

void ChessList::_show_tab() {
    if (_tabs.current() == heroes_tab) return fill_chess();
    fill_chess_sprite();
}

void ChessList::fill_chess() {
    // Excluded heroes are left out before the pages are counted, so they take no place and do not
    // add to the number shown.
    _hero_ids =
        sorted_hero_ids([this](const Chess& hero) { return std::ranges::count(_excluded, hero.id()) == 0; });
    _pages->show(static_cast<int>(_hero_ids.size()));
    show_text(root(), "LabelBMFont_chess_number", _hero_ids.size());
}

void ChessList::fill_chess_sprite() {
    const Player& player = *Player::instance();
    _souls.clear();
    for (const auto& [chess_id, count] : player.chess_souls) {
        const MetaChess* const row = MetaData::instance()->get_chess(chess_id);
        // Souls of a hero without a row, or with a count of 0, get no card.
        if (row && count != 0) _souls.push_back({row, count});
    }
    // Pairs compare by their first part, then by their second, here from high to low. The main
    // hero comes first whatever his quality, then a starting quality of 5 before one of 3. Equal
    // ones keep the order of chess_souls.
    std::ranges::stable_sort(_souls, std::greater{}, [&player](const Souls& souls) {
        return std::pair{souls.row->id == player.main_chess_id, souls.row->qualityBegin};
    });
    _pages->show(static_cast<int>(_souls.size()));
    // Here the number is that of all heroes owned, not that of the cards shown.
    show_text(root(), "LabelBMFont_chess_number", player.chesses.size());
}

Widget& ChessList::_add_card(Widget& page, std::string_view card_template) const {
    return CardPages::add_card(page, root().get<Widget>(card_template));
}

// ---- Hero cards

Widget& ChessList::_add_hero_card(Widget& page, const Chess& hero) {
    // Roster and formation pick share one template, which is why each of them hides the widgets
    // meant for the other.
    Widget& card = _add_card(page, _mode == Mode::experience_item ? card_template::experience
                                   : _mode == Mode::training_pick ? card_template::training
                                                                  : card_template::hero);
    fill_hero_card(card, hero);
    card.get("img_shangzhen")
        .set_visible(_mode == Mode::roster && CommFunction::chess_is_on_fight(hero.id()));
    switch (_mode) {
        case Mode::roster: _offer_roster_actions(card, hero); break;
        case Mode::formation_pick: _offer_formation_pick(card, hero); break;
        case Mode::experience_item: _offer_experience(card, hero); break;
        case Mode::training_pick:
            on_tap(button_for(card, "Button_use", hero.id()), &ChessList::_pick, Feedback::press);
            break;
    }
    return card;
}

void ChessList::_offer_roster_actions(Widget& card, const Chess& hero) {
    for (const char* name : {"img_shangzhen1", "Button_change"}) card.get(name).set_visible(false);
    // The id is copied into the handler, because the reference to the hero need not last until the
    // tap.
    CardPages::on_card_tap(button_for(card, "Button_scale", hero.id()),
                           [this, chess_id = hero.id()] { scale_btn(chess_id); });

    Widget& hire = button_for(card, "Button_recuit", hero.id());
    on_tap(hire, &ChessList::recruit, Feedback::press_and_sound);
    if (hero.id() != Player::instance()->hire_chess_id) return;
    hire.set_visible(false);
    // Remembered so that recruit() can bring this button back when another hero is hired out.
    _hire_button = hire;
}

void ChessList::_offer_formation_pick(Widget& card, const Chess& hero) {
    for (const char* name : {"img_yongbing", "Button_recuit", "Button_scale"})
        card.get(name).set_visible(false);
    Widget& pick = button_for(card, "Button_change", hero.id());
    on_tap(pick, &ChessList::_pick, Feedback::press_and_sound);
    // A hero already in the fight keeps his card but cannot be picked again.
    pick.set_visible(!CommFunction::chess_is_on_fight(hero.id()));
}

void ChessList::_offer_experience(Widget& card, const Chess& hero) {
    Widget& use = button_for(card, "Button_use", hero.id());
    on_tap(
        use, [](Widget& button) { use_experience_book(button.tag()); }, Feedback::press_and_sound);
    // It takes both a book in the bag and a hero who can still gain experience.
    use.set_visible(Player::instance()->bag->count(item_id::xp_book) > 0 && can_gain_experience(hero));
}

void ChessList::scale_btn(int chess_id) {
    play_click();
    Heroes heroes;
    // The detail gets the heroes in the order of the cards, so turning its pages follows this
    // list. Heroes no longer owned are skipped.
    for (const int id : _hero_ids)
        if (auto hero = Player::instance()->get_chess(id)) heroes.push_back(std::move(hero));
    open_screen<ChessInfo>(*this, ChessInfo::on_top, std::move(heroes), chess_id);
}

void ChessList::_pick(Widget& button) {
    // Without a receiver the tap does nothing and the list stays open.
    if (!_picked) return;
    _picked(button.tag());
    close();
}

void ChessList::train_button_click() {
    switch_to<ChessTrainLayer>({});
}

// ---- Hiring out

void ChessList::recruit(Widget& button) {
    engine::log::debug("recruit");
    // One hero can be hired out at a time, so the former one's button returns before the new one's
    // goes.
    if (_hire_button) _hire_button->set_visible(true);
    button.set_visible(false);
    _hire_button = button;

    // The server does not answer this request, so the hero counts as hired out until a refusal. A new link
    // brings the server's own choice.
    const int previous = Player::instance()->hire_chess_id;
    // `previous` was read before the id is overwritten below, and is captured by value, so the
    // handler can restore it.
    _hire_request.begin(
        [this, previous] {
            if (!GameSession::refused_command) return;
            Player::instance()->hire_chess_id = previous;
            _draw_hire_panel();
            // The cards choose the hidden hire button by hire_chess_id, so redrawing them puts the
            // buttons right again. The souls tab has no such buttons.
            if (_tabs.current() == heroes_tab) _pages->redraw();
        },
        GameCommand::set_chess_to_hire);
    // Set before the panel is drawn, which reads the id from the player.
    Player::instance()->hire_chess_id = button.tag();
    _draw_hire_panel();
    client_game::SetChessToHire request;
    request.set_chessid(button.tag());
    send(GameCommand::set_chess_to_hire, request);
}

void ChessList::_draw_hire_panel() {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(Player::instance()->hire_chess_id);
    // With no hero hired out, the panel is left as it is.
    if (!hero) return;
    show_name(root().get<Text>("LabelBMFont_soldier_name"), hero->name(), hero->quality);
    show_icon(root().get<Image>("img_soldier"), *hero);
}

// ---- Soul cards

Widget& ChessList::_add_soul_card(Widget& page, const Souls& souls) {
    const MetaChess& row = *souls.row;
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(row.id);
    // Souls of a hero already owned raise his rank, others can summon him.
    Widget& card = _add_card(page, hero ? card_template::rank_up : card_template::summon);
    card.get<Image>("img_chess").set_picture(hero_picture(row.faceId));
    show_name(card.get<Text>("LabelBMFont_chess_name"), row.name, hero ? hero->quality : row.qualityBegin);
    show_text(card, "LabelBMFont_soul_number", souls.count);
    if (hero) {
        _offer_rank_up(card, souls, hero->quality);
    } else {
        _offer_summon(card, souls);
    }
    return card;
}

void ChessList::_offer_summon(Widget& card, const Souls& souls) {
    const MetaChess& row = *souls.row;
    // The price of a summon is the entry for the starting quality: a hero who begins at 3 costs
    // rankup_soul_num[3].
    const int need = element_or_empty(row.rankup_soul_num, row.qualityBegin);
    show_text(card, "LabelBMFont_recuit_number", need);
    if (souls.count >= std::ranges::min(row.recruit_by_soul_num))
        card.get<DigitLabel>("LabelAtlas_quality").set_text(concat(row.qualityBegin));

    Widget& summon = button_for(card, "Button_recuit", row.id);
    on_tap(summon, &ChessList::soulnum_add_chess, Feedback::press_and_sound);
    set_available(summon, souls.count >= need);
}

void ChessList::_offer_rank_up(Widget& card, const Souls& souls, int quality) {
    const MetaChess& row = *souls.row;
    const int next = quality + 1;
    // A rise needs a next quality within the limit and a price for it. With quality 4, limit 5 and
    // a price at index 5 the card offers 5. At quality 5 the next would be 6, so the card shows 5
    // and the label for the highest rank.
    const bool can_rise = next <= row.qualityLimit && has_index(row.rankup_soul_num, next);
    const int need = element_or_empty(row.rankup_soul_num, next);
    card.get<DigitLabel>("LabelAtlas_quality").set_text(concat(can_rise ? next : row.qualityLimit));
    show_text(card, "LabelBMFont_up_number", need).set_visible(can_rise);
    card.get("Label_soul_need").set_visible(can_rise);
    card.get("Label_highest").set_visible(!can_rise);

    Widget& rank_up = button_for(card, "Button_up", row.id);
    on_tap(rank_up, &ChessList::soulnum_up_chess, Feedback::press_and_sound);
    // can_rise is tested too, because `need` is no real price where the table has no entry.
    set_available(rank_up, can_rise && souls.count >= need);
}

void ChessList::soulnum_add_chess(Widget& button) {
    // Id, kind of result and request are noted before sending, because refresh() draws on them
    // when the news arrives.
    _last_chess_id = button.tag();
    _pending_result = Result::summon;
    _soul_request.begin();
    client_game::SoulToChess request;
    request.set_chessid(_last_chess_id);
    send(GameCommand::soul_to_chess, request);
}

void ChessList::soulnum_up_chess(Widget& button) {
    _last_chess_id = button.tag();
    _pending_result = Result::rank_up;
    _soul_request.begin();
    client_game::ChessRankUp request;
    request.set_chessid(_last_chess_id);
    send(GameCommand::chess_rank_up, request);
}

void ChessList::_celebrate() {
    // The curtain takes the touches, so that no card is pressed unseen.
    add<Panel>(design_size, colors::black).set_tag(curtain_tag).set_touchable(true);
    flash_armature(*this, "JNSJ", screen_center);
    // Result and id are captured by value, so the delayed step shows what was celebrated even if
    // the members change meanwhile.
    run(act::sequence(act::delay(celebration_seconds),
                      [this, result = _pending_result, chess_id = _last_chess_id] {
                          // The result opens before the curtain goes, so the cards are not open to
                          // touches in between.
                          _show_result(result, chess_id);
                          remove_child(curtain_tag);
                      }));
}

void ChessList::_show_result(Result result, int chess_id) {
    if (result == Result::rank_up) {
        open<ChessUpInfoLayer>(chess_id);
    } else {
        open<RecruitChessInfoUI>(chess_id, false);
    }
}
