/*
 * Drives one side's widgets, which it finds by name in the battle's layout. muster() counts the
 * side's hp and fills the substitutes' icons, enter() then starts the bars and hides the panel,
 * and slide_in() brings it back. After that, changes of hp and energy go to the numbers kept here
 * first, and the bars run after them.
 */
#include "Classes/ui/battle/SidePanel.h"

#include "Classes/data/MetaRows.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/scene/PictureCache.h"

namespace {

constexpr int full = 100;

std::string_view word_for(bool left) {
    return left ? "left" : "right";
}

char letter_for(bool left) {
    return word_for(left).front();
}

// The old run is stopped and the new one starts from what the bar shows, so quick changes neither
// fight nor jump.
void run_bar(LoadingBar& bar, float seconds, float percent) {
    bar.stop_actions();
    bar.run(act::progress(seconds, bar.percent(), percent));
}

}  // namespace

// The left side looks for "tactics_face_left", "l_name" and "l_bottom". The border is sought
// inside _bottom, which must therefore be declared before it.
SidePanel::SidePanel(const Widget& root, bool left)
    : _left(left),
      _face(root.get<Image>(concat("tactics_face_", word_for(left)))),
      _name(root.get<Text>(concat(letter_for(left), "_name"))),
      _hp_bar(root.get<LoadingBar>(concat("health_", word_for(left)))),
      _energy_bar(root.get<LoadingBar>(concat("energy_", word_for(left)))),
      _bottom(root.get<Widget>(concat(letter_for(left), "_bottom"))),
      _border(_bottom.get<Widget>(concat(letter_for(left), "_cur_border"))) {
    for (int row = 0; row < Ground::rows; ++row) {
        // The layout counts rows from 1, so row 0 is "tibu_layer_left_role1_icon".
        _icons[row] = &_bottom.get<Image>(concat("tibu_layer_", word_for(left), "_role", row + 1, "_icon"));
    }
}

void SidePanel::show_face(int tactic) {
    _face.set_visible(tactic != no_tactic);
    if (tactic == no_tactic) return;
    // Its place is a little larger than the picture, and is known before the battle's first frame.
    const engine::PictureCache::HoldingSharp drawn_larger;
    _face.set_picture(concat("ui/tactics/face", tactic, ".png")).set_flip({.x = !_left});
}

// Waiting substitutes count towards the total hp as well. Old icons are hidden and lose their tags
// first, so that none is taken for a new unit's.
void SidePanel::muster(const Ground& ground) {
    for (Image* const icon : _icons) icon->set_tag(engine::no_tag).set_visible(false);
    _max_hp = 0;
    for (const auto& [id, unit] : ground.units()) {
        if (unit->is_left() != _left) continue;
        _max_hp += unit->hp();
        if (!unit->is_substitute()) continue;
        const int face = unit->hero().faceId;
        Image& icon = *_icons[unit->cell().row];
        icon.set_picture(face != 0 ? icon_picture(face) : "").set_flip({.x = _left});
        // release_substitute() finds the icon again by this tag.
        icon.set_scale(0.5f).set_tag(id).set_visible(true);
    }
    _hp = _max_hp;

    // The icons are in order of row, so the border starts on the topmost substitute.
    const auto first = std::ranges::find_if(_icons, &Node::is_visible);
    _bottom.set_visible(first != _icons.end());
    if (first != _icons.end()) _border.set_position((*first)->position());
}

void SidePanel::enter(int initial_energy) {
    constexpr float off_screen = 400;
    _energy = std::clamp(initial_energy, 0, full);
    run_bar(_hp_bar.set_percent(0), 1, full);
    run_bar(_energy_bar.set_percent(0), 1, static_cast<float>(_energy));
    // The left panel waits 400 points to the left of its home, and the right one as far to the
    // right.
    _bottom.set_position(_bottom_home - Vec2{facing(_left) * off_screen, 0});
}

void SidePanel::slide_in() {
    _bottom.run(act::sequence(act::delay(0.6f), act::move_to(0.3f, _bottom_home)));
}

void SidePanel::add_hp(std::int64_t delta) {
    // At 900 of 1000, a gain of 300 stops at 1000.
    _hp = std::min(_hp + delta, _max_hp);
    run_bar(_hp_bar, 0.3f, percent_of(_hp, _max_hp));
}

void SidePanel::add_energy(int delta) {
    // The change is trimmed before it is added. At 80, +30 counts as +20 and -100 as -80, so the
    // energy stays within 0 to 100.
    _energy += std::clamp(delta, -_energy, full - _energy);
    run_bar(_energy_bar, 0.2f, static_cast<float>(_energy));
}

void SidePanel::release_substitute(int id, const FightUnit* next) {
    _bottom.set_visible(next != nullptr);
    if (!next) return;
    // The border moves to the icon of the next in turn, or to the first row's if no icon has that
    // id.
    const auto upcoming = std::ranges::find(_icons, next->id(), &Node::tag);
    _border.set_position((upcoming != _icons.end() ? *upcoming : _icons.front())->position());
    for (Image* const icon : _icons) {
        if (icon->tag() == id) icon->set_visible(false);
    }
}
