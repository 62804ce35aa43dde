/*
 * Builds one page for each section of the VIP help text and lets the player claim the gift of a
 * level already reached. The header shows the present level and what is still to be charged for
 * the next. A claim is marked as taken in the player's record before it is sent, and a refusal
 * puts the record and the button back.
 */
#include "Classes/ui/shop/VIPInfoLayer.h"

#include <client_game.pb.h>

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"
#include "Shared/Vip.h"

namespace {

enum class GiftState { out_of_reach, waiting, taken };

// Levels count from 1 and the record from 0, so level 2 reads entry 1. A level that the player has
// reached but that has no entry counts as taken, which leaves its button closed.
GiftState gift_state(int level) {
    const Player& player = *Player::instance();
    if (player.vip_lv < level) return GiftState::out_of_reach;
    const bool waits = has_index(player.viplv_gift_taken, level - 1) && !player.viplv_gift_taken[level - 1];
    return waits ? GiftState::waiting : GiftState::taken;
}

// The button's highlighted look is the unavailable one.
void show_gift_state(Widget& button, GiftState state) {
    // Only a waiting gift can be tapped, so get_btn_click() starts from a reached level whose
    // entry is false.
    button.set_highlighted(state != GiftState::waiting).set_touchable(state == GiftState::waiting);
    button.get("img_get").set_visible(state == GiftState::taken);
}

std::string vip_picture(int level) {
    return concat("vip", level, ".png");
}

}  // namespace

bool VIPInfoLayer::init() {
    Widget& root = add_layout("scene/main_ui/vip_des.ExportJson");
    on_tap(root.get<Button>("Button_close"), &VIPInfoLayer::close, Feedback::sound);
    _draw_header(root.get("Panel_info"));

    PageView& pages = root.get<PageView>("PageView_des");
    // The template is copied before the pages are emptied, because the original is one of the
    // children being removed.
    const std::shared_ptr<Widget> page_template = pages.get<Widget>("Panel_page").clone();
    pages.remove_children();
    for (int level = 1; const HelpData::Section& section : HelpData::instance()->last_sections)
        _draw_page(pages.add_child(page_template->clone()), level++, section);
    _bind_arrows(pages);
    return true;
}

void VIPInfoLayer::_draw_header(const Node& header) {
    const Player& player = *Player::instance();
    header.get<Image>("imgv_vip_now").set_picture(vip_picture(player.vip_lv));

    // The entry at the present level is the total charge that the next level needs. At level 2
    // with an entry of 500 and 420 charged, the label shows 80. At the highest level no entry is
    // left, and the function returns before it reads one.
    const bool can_rise = has_index(vip_thresholds, player.vip_lv);
    header.get("img_vip_next").set_visible(can_rise);
    header.get("Label_gold").set_visible(can_rise);
    header.get("Label_highest").set_visible(!can_rise);
    if (!can_rise) return;
    header.get<Image>("img_vip_next").set_picture(vip_picture(player.vip_lv + 1));
    // A total charge already past the threshold shows 0, not a negative amount.
    show_text(header, "Label_gold", std::max(vip_thresholds[player.vip_lv] - player.sum_charge, 0));
}

void VIPInfoLayer::_draw_page(Widget& page, int level, const HelpData::Section& section) {
    show_text(page, "Label_vip_title", section.title);
    show_text(page, "Label_vip_des", section.content);

    // The help text may have more sections than there are VIP levels; such a page keeps its text
    // and hides its gift panel.
    const MetaItem* const gift =
        level <= max_vip_level ? MetaData::instance()->get_item(item_id::vip_gift(level)) : nullptr;
    if (!gift) {
        engine::log::warning("no gift for VIP level ", level);
        page.get("Panel_gift").set_visible(false);
        return;
    }
    Image& icon = page.get<Image>("img_gift");
    // item_btn_click() finds the item again by this tag.
    icon.set_picture(icon_picture(gift->icon)).set_tag(gift->id);
    icon.get<Image>("img_quality").set_picture(quality_picture(gift->quality));
    on_tap(icon, &VIPInfoLayer::item_btn_click, Feedback::press_and_sound);

    Button& claim = page.get<Button>("Button_get_gift");
    // The tag carries the level, counted from 1, to get_btn_click().
    claim.set_tag(level);
    on_tap(claim, &VIPInfoLayer::get_btn_click, Feedback::press);
    show_gift_state(claim, gift_state(level));
}

void VIPInfoLayer::_bind_arrows(PageView& pages) {
    Button& previous = root().get<Button>("Button_previous");
    Button& next = root().get<Button>("Button_next");
    on_tap(
        previous, [&pages] { pages.scroll_to_page(pages.page_index() - 1); }, Feedback::press_and_sound);
    on_tap(
        next, [&pages] { pages.scroll_to_page(pages.page_index() + 1); }, Feedback::press_and_sound);

    // Closes the arrow that would lead past an end: of three pages, index 0 closes the previous
    // one and index 2 the next one. It also runs once below, so that the first page starts out
    // right.
    const auto show_ends = [&] {
        set_available(previous, pages.page_index() > 0);
        set_available(next, pages.page_index() < pages.page_count() - 1);
    };
    pages.on_turn(show_ends);
    show_ends();
}

void VIPInfoLayer::item_btn_click(Widget& icon) {
    // The tag comes from an item that _draw_page() has found, so the lookup is not checked for
    // null.
    if (MetaData::instance()->get_item(icon.tag())->type != item_type::fixed_bag)
        return engine::log::warning("vip level gift bag not a fixed bag!");
    open<RandomBagItemsLayer>(icon.tag());
}

// The request has no reply, so the gift counts as taken from now on, until a refusal. A new link brings the
// server's own record.
void VIPInfoLayer::get_btn_click(Widget& button) {
    const int level = button.tag();
    show_gift_state(button, GiftState::taken);
    std::vector<bool>& taken = Player::instance()->viplv_gift_taken;
    // Writing to the player's record as well as the button keeps the gift taken when the page is
    // opened again.
    if (has_index(taken, level - 1)) taken[level - 1] = true;
    _claim.begin(
        [&button, level] {
            std::vector<bool>& record = Player::instance()->viplv_gift_taken;
            // The pending claim can also end without a refusal, and then the record is left as it
            // stands.
            if (!GameSession::refused_command || !has_index(record, level - 1)) return;
            record[level - 1] = false;
            // The state is worked out anew from the restored record instead of being assumed to be
            // waiting.
            show_gift_state(button, gift_state(level));
        },
        GameCommand::get_vip_gift);

    client_game::GetVipLvGift request;
    request.set_lv(level);
    send(GameCommand::get_vip_gift, request);
}
