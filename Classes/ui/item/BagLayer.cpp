/*
 * Shows the player's bag as pages of cards under three tabs and turns taps on them into requests
 * or popups. draw_bag is the centre: it refills _entries for the current tab, has _pages build
 * cards from them, then clears that tab's unseen marks. Tab changes, a finished swap and
 * MainUI::refresh_bag lead to it. Using an item does not redraw the bag at the tap; that waits for
 * the reply. A fixed box's animation starts before the reply, while a random box's contents are
 * shown by open_random_bag_ack.
 */
#include "Classes/ui/item/BagLayer.h"

#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/ChessList.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/BagPopups.h"
#include "Classes/ui/item/ItemCards.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr Placement information_placement{.z = 999};
constexpr float seconds_between_contents = 0.5f;

// One request for each stack of the item. Gives their number.
int use_each_stack(const MetaItem& item) {
    // An item lying in slots 3 and 7 sends two requests and gives 2; without a stack nothing is
    // sent and the result is 0.
    const std::vector<int> slots = stacks_of(item.id);
    for (const int slot : slots) {
        client_game::UseItemForPlayer request;
        request.set_idx(slot);
        send(GameCommand::use_item_for_player, request);
    }
    return static_cast<int>(slots.size());
}

}  // namespace

bool BagLayer::init() {
    Widget& root = add_layout("scene/main_ui/bag_list.ExportJson");
    const Node& menu = root.get("Panel_menu");
    on_tap(menu.get<Button>("Button_close"), &BagLayer::close, Feedback::sound);
    _tabs.bind(menu, {"Button_goods", "Button_Gem", "Button_box"}, [this](int) { draw_bag(); });
    _tabs.select(goods_tab);

    _pages.emplace(root, root.get<PageView>("PageView_list"), [this](Widget& page, int index) -> Widget& {
        // The index points into _entries, so they must be refilled before _pages is asked to show
        // anything, as draw_bag does.
        const Entry& entry = _entries[index];
        return _tabs.current() == gems_tab ? _add_gem_card(page, entry) : _add_goods_card(page, entry);
    });
    // A node apart from the pages, so that redrawing the cards does not cut a flight short.
    _flying_contents = &add<Node>().set_name("flying_contents").set_z(1);
    listen(GameSession::open_random_bag_sig, &BagLayer::open_random_bag_ack);
    // A piece that came out of a box can be put on from here, which frees its slot.
    listen(GameSession::item_swap_between_bag_sig, &BagLayer::draw_bag);

    draw_bag();
    return true;
}

void BagLayer::refresh() {
    // The change of the bag is all the answer that opening a fixed box gets.
    _box_opening.end();
    draw_bag();
}

void BagLayer::compose_gem_success_info(bool ok, int lose) {
    // The result is dropped if the synthesis popup is no longer open.
    if (auto* const synthesis = child<GemBagLayer>(GemBagLayer::placement.tag))
        synthesis->conpose_gem_ack(ok, lose);
}

// ---- The tabs

bool BagLayer::contain_type(int tab, int type) {
    // Decides both which cards a tab lists and which marks it clears, so the two agree. A type
    // that falls to the default gets no card here.
    switch (type) {
        case item_type::material:
        case item_type::potions:
        case item_type::xp_book: return tab == goods_tab;
        case item_type::gem: return tab == gems_tab;
        case item_type::random_bag:
        case item_type::fixed_bag: return tab == boxes_tab;
        default: return false;
    }
}

void BagLayer::draw_bag() {
    init_resource();
    _pages->show(static_cast<int>(_entries.size()), _pages->page_index());
    const PlayerBag& bag = *Player::instance()->bag;
    // Counts the whole bag, whatever tab is open.
    show_text(root(), "Label_slots", bag.get_all().size(), "/", bag.size);
    _clear_marks();
}

void BagLayer::init_resource() {
    _entries.clear();
    for (const auto& [meta_id, count] : Player::instance()->bag->summary()) {
        const MetaItem* const item = MetaData::instance()->get_item(meta_id);
        // Keeps a pointer to the table's row, not a copy. Ids without a row get no card.
        if (item && contain_type(_tabs.current(), item->type)) _entries.push_back({item, count});
    }
}

void BagLayer::_clear_marks() {
    const auto is_mark_of = [](int tab) {
        // The tab is captured by value because the inner predicate outlives this call.
        return [tab](int meta_id) {
            const MetaItem* const item = MetaData::instance()->get_item(meta_id);
            return item && contain_type(tab, item->type);
        };
    };
    std::vector<int>& marks = Player::instance()->unchecked_items;
    // With a potion and a gem marked, drawing the goods tab drops the potion's mark, while the
    // gem's stays and keeps Button_Gem lit.
    std::erase_if(marks, is_mark_of(_tabs.current()));
    for (const Tab tab : {gems_tab, boxes_tab})
        _tabs.button(tab).get("img_notice").set_visible(std::ranges::any_of(marks, is_mark_of(tab)));
    // Comes after the marks are dropped, so the hub recomputes its dots without them.
    if (MainUI::this_layer) MainUI::this_layer->reset_coner_text();
}

// ---- The cards

void BagLayer::_bind_card(Widget& card, const MetaItem& item) {
    for (const char* button : {"Button_scale", "Button_use"}) card.get(button).set_tag(item.id);
    // Captures the item's own row and not its Entry, because the next draw_bag clears the entries.
    CardPages::on_card_tap(card.get<Button>("Button_scale"), [this, &item] { scale_btn(item); });
}

Widget& BagLayer::_add_goods_card(Widget& page, const Entry& entry) {
    const MetaItem& item = *entry.item;
    Widget& card = add_item_card(page, root().get<Widget>("baglist"), "goods", item);
    _bind_card(card, item);
    show_text(card, "LabelBMFont_goods_number", entry.count);
    show_text(card, "LabelBMFont_goods_des", item.des);

    Button& use = card.get<Button>("Button_use");
    use.set_visible(item.type != item_type::material);
    if (_tabs.current() == boxes_tab) {
        use.set_text(root().get<Text>("caption_open").shown_text());
        on_tap(
            use, [this, &item] { open_random_bag(item); }, Feedback::press_and_sound);
    } else {
        on_tap(
            use, [this, &item] { use_btn_click(item); }, Feedback::press);
    }
    return card;
}

Widget& BagLayer::_add_gem_card(Widget& page, const Entry& entry) {
    const MetaItem& gem = *entry.item;
    Widget& card = add_gem_card(page, root().get<Widget>("baglist_jews"), gem, entry.count);
    _bind_card(card, gem);
    show_text(card, "Label_des", gem.des);

    Button& compose = card.get<Button>("Button_use");
    compose.set_visible(GemBagLayer::can_compose(gem.id, entry.count));
    on_tap(
        compose, [this, &gem] { GemBagLayer::open_in(*this, gem.id); }, Feedback::press_and_sound);
    return card;
}

void BagLayer::scale_btn(const MetaItem& item) {
    switch (item.type) {
        case item_type::gem: open_screen<BagGemInfo>(*this, information_placement, item.id); break;
        case item_type::fixed_bag:
            open_screen<RandomBagItemsLayer>(*this, information_placement, item.id);
            break;
        // Random boxes land here with the ordinary goods; among boxes, fixed ones alone get the
        // popup of contents.
        default: open_screen<OneBagLayer>(*this, information_placement, item.id);
    }
}

// ---- Using goods and opening boxes

void BagLayer::use_btn_click(const MetaItem& item) {
    // Experience books go to the hero list in its own mode, and no request is sent for them here.
    if (item.type == item_type::xp_book) {
        open<ChessList>(ChessList::Mode::experience_item);
    } else {
        use_each_stack(item);
    }
}

void BagLayer::open_random_bag(const MetaItem& box) {
    if (box.type == item_type::random_bag) {
        const int key = box.vs[random_bag_vs::key];
        // A key of 0 means that the box needs none. Otherwise at least one must be in the bag, or
        // the tip names the missing key and no request goes out.
        if (key != 0 && Player::instance()->bag->count(key) == 0)
            return TipsMsg::instance()->show(tip::not_enough, MetaData::instance()->item_name(key));
        use_each_stack(box);
        return;
    }

    // The contents take off at once, and are called back if the box stays shut.
    _box_opening.begin([this] { _flying_contents->remove_children(); });
    const auto sample = ItemFactory::instance()->sample<FixedBag>(box.id);
    // The requests go out once, in the initialiser, and the loop counts their number down: three
    // stacks start three animations, no stacks start none.
    for (int stacks = use_each_stack(box); stacks > 0; --stacks) show_open_fixed_bag_animation(*sample);
}

void BagLayer::show_open_fixed_bag_animation(const FixedBag& box) {
    float delay = 0;
    for (const auto& [item, count] : box.item_contained()) {
        // Skipped before the delay grows, so a missing item leaves no gap in the row.
        if (!item) continue;
        Node& content = _flying_contents->add<SpriteWithQuality>(*item);
        content.set_position(screen_center).set_scale(0);
        content.run(
            act::sequence(act::delay(delay), act::scale_to(0.3f, 1.3f), act::scale_to(0.1f, 1),
                          act::together(act::move_by(0.5f, {0, design_size.height}), act::scale_to(0.5f, 0)),
                          act::remove_self()));
        // A flight takes 0.3 + 0.1 + 0.5 = 0.9 seconds, so the second item, starting at 0.5,
        // appears before the first is removed at 0.9. An entry flies as one sprite whatever its
        // count.
        delay += seconds_between_contents;
    }
}

void BagLayer::open_random_bag_ack(const client_game::OpenRandomBag& ack) {
    // An ack without items opens no popup.
    for (const auto& found : ack.items())
        open_item_popup(*this, ItemOccasion::box_opened, found.itemid(), found.num());
}
