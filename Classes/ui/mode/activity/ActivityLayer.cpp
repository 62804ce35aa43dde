/*
 * Lists the player's activities as buttons and keeps at most one activity page open beneath them.
 * draw_ui rebuilds the buttons and the matching _entries, then _open_tab picks one and hands it to
 * item_btn_click, the same path a tap takes. That method moves the highlight and swaps the page
 * under a fixed tag. When an activity is removed, the list is rebuilt and the first entry opens.
 */
#include "Classes/ui/mode/activity/ActivityLayer.h"

#include "Classes/net/GameSession.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/activity/ActivityEnergyLayer.h"
#include "Classes/ui/mode/activity/ActivityEntries.h"
#include "Classes/ui/mode/activity/ActivityGoldLayer.h"
#include "Classes/ui/mode/activity/ActivityMoneyLayer.h"
#include "Classes/ui/mode/activity/ActivityWorldBossLayer.h"
#include "Classes/ui/mode/activity/ActivityXPLayer.h"

namespace {

constexpr int layout_z = 1;
constexpr float selected_rise = 10;

// Activities without a meta row are left out, so draw_ui can read the row of a listed one
// unchecked. The gold activity is listed only while it is open.
bool is_listed(const Activity& activity) {
    if (!activity.meta || activity.meta->id == activity_id::loot_daily) return false;
    return activity.meta->id != activity_id::gold || activity.open();
}

std::optional<int> activity_of(ActivityLayer::Tab tab) {
    switch (tab) {
        case ActivityLayer::Tab::trial: return activity_id::rank_pve;
        case ActivityLayer::Tab::world_boss: return activity_id::world_boss;
        case ActivityLayer::Tab::money: return activity_id::money;
        // An empty result equals no entry's id, so the search in _open_tab fails and the first
        // entry is taken.
        default: return std::nullopt;
    }
}

// The shift is relative to where the button stands, so each rise has to be matched by one fall, or
// the button would drift by 10 at a time.
void show_selected(Button& button, bool selected) {
    button.set_y(button.position().y + (selected ? selected_rise : -selected_rise));
    button.get("img_selected").set_visible(selected);
}

}  // namespace

bool ActivityLayer::init() {
    Widget& root = add_layout("scene/main_ui/activity.ExportJson");
    root.set_z(layout_z);
    bind_help();
    on_tap(root.get<Button>("Button_close"), &ActivityLayer::close, Feedback::sound);
    _list = &root.get<ListView>("ListView_active");
    _cell = RowTemplate(*_list);
    listen(GameSession::activity_remove_sig, &ActivityLayer::refresh);

    draw_ui();
    _open_tab(_tab);
    return true;
}

void ActivityLayer::draw_ui() {
    // _selected and _entries point at buttons that are about to be removed, so both are cleared
    // first.
    _selected = nullptr;
    _entries.clear();
    _list->remove_children();
    for (const auto& [id, activity] : Player::instance()->activities) {
        if (!is_listed(*activity)) continue;
        const MetaActivity& row = *activity->meta;
        Button& button = _cell.append_to(*_list).get<Button>("Button_activity");
        button.set_name(concat("activity_", row.id)).set_tag(row.id);
        button.get<Image>("img_icon").set_picture(icon_picture(row.icon));
        show_text(button, "Label_name", row.name);
        // The tap handler below captures a copy of the entry, since a reference into the vector
        // would dangle once it grows.
        const Entry& entry = _entries.emplace_back(Entry{&button, row.id, id});
        on_tap(
            button, [this, entry] { item_btn_click(entry); }, Feedback::none);
    }
    root().get("Panel_empty").set_visible(_entries.empty());
}

void ActivityLayer::refresh() {
    draw_ui();
    // The tab first asked for is not used again, so a removal elsewhere in the list does not bring
    // the trial back up.
    _open_tab(Tab::first);
}

void ActivityLayer::_open_tab(Tab tab) {
    if (_entries.empty()) return remove_child(page_placement.tag);
    const auto wanted = std::ranges::find(_entries, activity_of(tab), &Entry::meta_id);
    // Returning here means that a fallback does not open the trial, even if the first entry is the
    // trial's own page.
    if (wanted == _entries.end()) return item_btn_click(_entries.front());

    item_btn_click(*wanted);
    if (auto* const trial = child<ActivityEmpowerLayer>(page_placement.tag)) trial->empower_btn_click();
}

void ActivityLayer::_select(Button& button) {
    // Tapping the selected button again lowers it and raises it at once, which leaves it in place.
    if (_selected) show_selected(*_selected, false);
    _selected = &button;
    show_selected(button, true);
}

void ActivityLayer::item_btn_click(const Entry& entry) {
    play_click();
    _select(*entry.button);
    // The old page goes first because the new one takes the same tag. An id without a case below
    // leaves the hub with no page.
    remove_child(page_placement.tag);
    switch (entry.meta_id) {
        case activity_id::xp: open_screen<ActivityXPLayer>(*this, page_placement, entry.activity); break;
        case activity_id::energy: open_screen<ActivityEnergyLayer>(*this, page_placement); break;
        case activity_id::rank_pve: open_screen<ActivityEmpowerLayer>(*this, page_placement); break;
        case activity_id::market: open_screen<ActivityXianLingShopLayer>(*this, page_placement); break;
        case activity_id::world_boss: open_screen<ActivityWorldBossLayer>(*this, page_placement); break;
        case activity_id::gold: open_screen<ActivityGoldLayer>(*this, page_placement); break;
        case activity_id::money: open_screen<ActivityMoneyLayer>(*this, page_placement); break;
    }
}
