/*
 * Lays out two menus of buttons and folds them in or out when the hide button is tapped. bind()
 * has to come first, then buttons_auto_layout(), which places the buttons and measures how far
 * each stands from the hide button. A tap slides them by that distance, and set_button_hidden()
 * flips _folded once the turn is over. The hide button's running action is the lock against
 * layouts and taps in between.
 */
#include "Classes/ui/hub/HubMenus.h"

#include <algorithm>
#include <cmath>

#include "Classes/ui/kit/Screen.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"

namespace {

constexpr float turn_degrees = 45;
// Has to outlast the slide: its end makes unfolded buttons touchable again and lets the next tap
// in.
constexpr float turn_seconds = 0.35f;
constexpr float slide_seconds = 0.3f;

Vec2 world_position(const Node& node) {
    return node.parent()->to_world(node.position());
}

}  // namespace

void HubMenus::bind(const Widget& root) {
    _row = _menu_of(root.get("layer_menu_top"),
                    {"Button_chess", "button_tactics", "button_bag", "button_equip", "button_casting"});
    _column = _menu_of(root.get("layer_menu_right"),
                       {"Button_achievement", "button_active", "button_gift", "button_shop"});
    std::ranges::sort(_row, std::less{}, [](const Entry& entry) { return entry.slot.x; });
    std::ranges::sort(_column, std::greater{}, [](const Entry& entry) { return entry.slot.y; });

    _hide_button = &root.get<Button>("button_hide");
    on_tap(
        *_hide_button, [this] { menu_hide_button_click(); }, Feedback::sound);
}

HubMenus::Menu HubMenus::_menu_of(const Node& parent, std::initializer_list<std::string_view> names) {
    Menu menu;
    for (const std::string_view name : names) {
        Button& button = parent.get<Button>(name);
        menu.push_back({.button = &button, .slot = button.position(), .reach = {}});
    }
    return menu;
}

void HubMenus::buttons_auto_layout() {
    if (_folded || _hide_button->has_actions()) return;
    _lay_out(_row, {1, 0});
    _lay_out(_column, {0, 1});
}

// With slots at x 10, 20 and 30 and the middle button hidden, the first moves to 20, next to the
// last at 30.
void HubMenus::_lay_out(Menu& menu, Vec2 axis) const {
    for (std::size_t index = 0; index < menu.size(); ++index) {
        menu[index].button->set_position(menu[index].slot);
        if (menu[index].button->is_visible()) continue;
        for (std::size_t earlier = 0; earlier < index; ++earlier)
            menu[earlier].button->set_position(menu[earlier + 1].slot);
    }
    for (Entry& entry : menu) {
        // Measured in world space, because a position counts from the node's own parent. Only the
        // menu's axis is kept: an offset of (-150.6, 3) in the row becomes (-150, 0), so folding
        // slides that button 150 to the right.
        const Vec2 apart = world_position(*entry.button) - world_position(*_hide_button);
        entry.reach = {std::trunc(apart.x) * axis.x, std::trunc(apart.y) * axis.y};
    }
}

void HubMenus::_for_each_entry(const std::function<void(const Entry&)>& visit) const {
    std::ranges::for_each(_row, visit);
    std::ranges::for_each(_column, visit);
}

void HubMenus::menu_hide_button_click() {
    engine::log::debug("MainUI:", engine::PictureCache::instance().summary());
    if (_hide_button->has_actions()) return;

    _hide_button->run(act::sequence(act::rotate_by(turn_seconds, _folded ? -turn_degrees : turn_degrees),
                                    [this] { set_button_hidden(); }));
    _for_each_entry([this](const Entry& entry) {
        entry.button->set_touchable(false);
        if (_folded) {
            entry.button->set_visible(true).run(act::move_by(slide_seconds, entry.reach));
        } else {
            entry.button->run(act::sequence(act::move_by(slide_seconds, entry.reach * -1), act::hide()));
        }
    });
}

// The slides have read _folded as it was before the tap, so it flips only here, after the turn.
void HubMenus::set_button_hidden() {
    _folded = !_folded;
    if (!_folded) _for_each_entry([](const Entry& entry) { entry.button->set_touchable(true); });
}
