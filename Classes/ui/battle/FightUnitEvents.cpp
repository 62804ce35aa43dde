// What a unit does besides attacking: it transforms, rises again, explodes, or steps in as a substitute.
#include "Classes/data/MetaRows.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Classes/ui/kit/Effects.h"

// Turning back takes one second. Turning into the other form takes longer: the bubble stands for
// 1.5 s, the flash plays for 1 s, the form changes at 2.5 s and the unit stays busy until 3.5 s.
void FightUnit::process(const FightRecord::Trans& trans) {
    using Form = UnitFigure::Form;
    constexpr int bubble_tag = 1320;
    constexpr float cry_seconds = 1.5f;
    constexpr float change_seconds = 1;

    if (trans.back()) {
        add_to_play_queue({.upper = _hidden_armature("BSTX2")}, 0);
        _run_busy(act::sequence(act::delay(change_seconds), [this] { _take_form(Form::plain); }));
        return;
    }
    Node& bubble = add_child(sign::speech_bubble(_hero.transText));
    bubble.set_tag(bubble_tag).set_position(_hp_bar.center() + Vec2{-30, 150});
    bubble.run(act::sequence(act::delay(cry_seconds), act::remove_self()));
    // This comes after the bubble has its place, since that place follows the hp bar and may lie
    // beyond the edge.
    sign::keep_on_screen(bubble);
    add_to_play_queue({.upper = _hidden_armature("BSTX")}, cry_seconds);
    _run_busy(act::sequence(
        act::delay(cry_seconds + change_seconds), [this] { _take_form(Form::transformed); }, act::delay(1)));
}

// A transformed body is as tall as a boss, and would have the bar across its face.
void FightUnit::_take_form(UnitFigure::Form form) {
    constexpr float over_the_tallest = 220;
    _figure.take_form(form);
    _hp_bar.set_y(form == UnitFigure::Form::transformed ? over_the_tallest : _hero.hpBarPos.y);
}

// The queue is given what is missing from the full bar: a unit at 0 of 500 gets +500.
void FightUnit::process(const FightRecord::ReBirth& rebirth) {
    _play_animations(rebirth.launcher());
    _run_busy(act::delay(1.5f));
    add_to_hp_queue(static_cast<int>(_max_hp - _hp), 0, false);
}

// The ground lets go of its share first, so something else, such as the stage, must still hold the
// unit when remove() runs. The unit's hp node stays on the ground.
void FightUnit::vanish() {
    _ground.del(_id);
    remove();
}

// The cell and the drawing order change at once, but the body moves later. With a delay of 1 the
// flash comes at 1 s, the landing at 1.1 s, and the unit breathes and shows its bar at 1.7 s.
void FightUnit::sub_show(Ground::Cell cell, float delay) {
    constexpr float drop_height = 300;
    constexpr float drop_seconds = 0.1f;
    constexpr float landing_seconds = 0.6f;
    const Vec2 point = Ground::convert_pos(cell.col, cell.row, _left);
    _cell = cell;
    set_z(cell.row);

    _run_busy(act::sequence(
        act::delay(delay), [=, this] { flash_armature(_ground.screen(), "zhtb", point, cell.row); },
        act::place(point + Vec2{0, drop_height}), act::move_to(drop_seconds, point),
        act::delay(landing_seconds),
        [this] {
            breath();
            show_hp_bar();
        }));
    // The wobble remembers where the unit stands when it starts, and puts it back there at its
    // end. So it starts 0.2 s after the landing; during the fall it would remember a point in the
    // air.
    run(act::sequence(act::delay(delay + drop_seconds + 0.2f),
                      std::make_unique<PreAttack>(landing_seconds, false, _left)));
}

void FightUnit::show_candi_buff_text(int animation_id, int attribute, int points, float delay) {
    add_to_play_queue(_parse_animation(animation_id), delay);
    // The hp changes at once, while the animation and the text wait for the delay. It also changes
    // when there is no text to show.
    if (attribute == attribute::hp) _change_hp(points);
    const auto text = sign::bonus(attribute, points);
    if (!text) return;
    // Substitutes step in a second apart, and each one's text rises above the last.
    add_child(text).set_position(_hero.hpNumPos).set_visible(false);
    // A delay of 0 rises by 50 points, and a delay of 2 by 106.
    text->run(act::sequence(act::delay(delay), act::show(), sign::float_away(1.5f, {0, delay * 28 + 50})));
}
