/*
 * Lets one hero, the target, gain experience from books or from another hero. init_resource fills
 * the list behind the current tab, and the page callback turns its entries into cards by index, so
 * the list must be rebuilt before the pages are drawn. A giver's id travels as a button tag from
 * its card to the notice and from there into the request. Sending the request changes no hero
 * here; the screen is redrawn when the session signals a change of rank or attributes.
 */
#include "Classes/ui/hero/ShengJiLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/HeroViews.h"
#include "Classes/ui/kit/Icons.h"

bool ShengJiLayer::init() {
    Widget& root = add_layout("scene/main_ui/get_exp.ExportJson");
    const Node& menu = root.get("Panel_menu");
    on_tap(menu.get<Button>("Button_close"), &ShengJiLayer::close, Feedback::sound);
    _tabs.bind(menu, {"button_get_chess_exp", "button_get_book_exp"},
               [this](int tab) { switch_btn_click(tab); });
    _tabs.select(items_tab);

    _notice = &root.get<Widget>("Panel_notice");
    _use_cost_item = &_notice->get<CheckBox>("CheckBox_cost");
    on_tap(_notice->get<Button>("Button_close"), &ShengJiLayer::notice_cancel_btn_click, Feedback::press);
    on_tap(_notice->get<Button>("Button_get_exp"), &ShengJiLayer::notice_continue_btn_click,
           Feedback::press_and_sound);

    // The index counts into the list of the current tab. Givers are kept as ids and looked up
    // again for each card, so a hero who has gone since the list was built leaves an empty place
    // instead of a dangling pointer.
    _pages.emplace(root, root.get<PageView>("PageView_list"), [this](Widget& page, int index) -> Widget& {
        if (_tabs.current() == items_tab) return _add_item_card(page, _books[index]);
        const std::shared_ptr<Chess> giver = Player::instance()->get_chess(_giver_ids[index]);
        return giver ? _add_hero_card(page, *giver) : _pages->add_empty_place(page);
    });

    listen(GameSession::chess_rank_up_sig, &ShengJiLayer::refresh);
    listen(GameSession::chess_attr_change_sig, &ShengJiLayer::refresh);
    _draw_target();
    draw_ui();
    return true;
}

void ShengJiLayer::onExit() {
    CommFunction::removeChessTextures();
}

int ShengJiLayer::init_resource() {
    const Player& player = *Player::instance();
    if (_tabs.current() == heroes_tab) {
        _giver_ids = sorted_hero_ids([&](const Chess& hero) {
            // A hero at level 1 is left out, and neither the leader nor the target itself can be a
            // giver.
            return hero.level > 1 && hero.id() != player.main_chess_id && hero.id() != _target_id;
        });
        return static_cast<int>(_giver_ids.size());
    }
    _books.clear();
    for (const auto& [id, count] : player.bag->summary()) {
        const MetaItem* const row = MetaData::instance()->get_item(id);
        // Bag entries without a table row are skipped, so _add_item_card can use the row
        // unchecked.
        if (row && row->type == item_type::xp_book) _books.push_back({row, count});
    }
    return static_cast<int>(_books.size());
}

void ShengJiLayer::draw_ui() {
    _pages->show(init_resource());
}

// The target's panel is redrawn along with the list, because its level and the possible givers can
// both have changed.
void ShengJiLayer::refresh() {
    _draw_target();
    _pages->redraw(init_resource());
}

void ShengJiLayer::_draw_target() {
    const std::shared_ptr<Chess> target = Player::instance()->get_chess(_target_id);
    if (!target) return;
    Widget& panel = root().get<Widget>("Panel_target");
    show_icon(panel.get<Image>("img_target"), *target);
    show_name(panel.get<Text>("Label_target_name"), target->name(), target->quality);
    show_hero_level(panel, *target);
}

Widget& ShengJiLayer::_add_hero_card(Widget& page, const Chess& hero) {
    Widget& card = CardPages::add_card(page, root().get<Widget>("img_chessl_leveldown"));
    fill_hero_card(card, hero);
    card.get("img_shangzhen").set_visible(CommFunction::chess_is_on_fight(hero.id()));
    Button& absorb = card.get<Button>("Button_use");
    // The tag tells xihun_btn_click which hero was chosen, as all the hero cards share that
    // handler.
    absorb.set_tag(hero.id());
    on_tap(absorb, &ShengJiLayer::xihun_btn_click, Feedback::press);
    return card;
}

Widget& ShengJiLayer::_add_item_card(Widget& page, const Books& books) {
    const MetaItem& row = *books.row;
    Widget& card = CardPages::add_card(page, root().get<Widget>("exp_booklist"));
    show_name(card.get<Text>("LabelBMFont_goods_name"), row.name, row.quality);
    show_icon(card.get<Image>("img_goods"), row);
    card.get<DigitLabel>("LabelAtlas_goods_quality").set_text(concat(row.quality));
    show_text(card, "LabelBMFont_goods_number", books.count);
    show_text(card, "LabelBMFont_goods_des", row.des);
    on_tap(
        card.get<Button>("Button_use"), [this] { use_experience_book(_target_id); },
        Feedback::press_and_sound);
    return card;
}

void ShengJiLayer::switch_btn_click(int tab) {
    // The leader takes no experience from other heroes, so the tab goes back to the books and a
    // tip says why.
    if (tab == heroes_tab && _target_id == Player::instance()->main_chess_id) {
        _tabs.select(items_tab);
        return TipsMsg::instance()->show(tip::leader_takes_no_xp);
    }
    draw_ui();
}

void ShengJiLayer::xihun_btn_click(Widget& button) {
    const std::shared_ptr<Chess> target = Player::instance()->get_chess(_target_id);
    if (!target) return;
    // Checked before the notice opens, so a target that can gain nothing never reaches the
    // confirmation.
    if (!can_gain_experience(*target)) return TipsMsg::instance()->show(tip::hero_at_leader_level);
    // Passes the giver on to the confirm button. For a card tagged 7, the request will later name
    // 7 as the source and _target_id as the receiver.
    _notice->get("Button_get_exp").set_tag(button.tag());
    show_icon(_notice->get<Image>("img_chess_face"), *target);
    _notice->set_visible(true);
}

void ShengJiLayer::notice_continue_btn_click(Widget& button) {
    const bool use_item = _use_cost_item->is_checked();
    // The transfer item is needed only if the box is ticked. When it is lacking, the notice stays
    // open with its tick, and the player can untick the box and go on.
    if (use_item && Player::instance()->bag->count(item_id::xp_transfer) == 0)
        return TipsMsg::instance()->show(tip::not_enough,
                                         MetaData::instance()->item_name(item_id::xp_transfer));

    client_game::TransXp request;
    request.set_fromchessid(button.tag());
    request.set_tochessid(_target_id);
    request.set_useitem(use_item);
    send(GameCommand::trans_xp, request);
    notice_cancel_btn_click();
}

// Also runs after a request is sent. Clearing the tick makes each notice start without the item,
// so that it is spent only when asked for again.
void ShengJiLayer::notice_cancel_btn_click() {
    _notice->set_visible(false);
    _use_cost_item->set_checked(false);
}
