// One side's part of the battle screen's layout: its guardian's face, its name, its total hp, its tactics
// energy and its waiting substitutes.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/ui/battle/Ground.h"

class SidePanel {
public:
    static constexpr int no_tactic = -1;

    SidePanel(const Widget& root, bool left);

    void show_face(int tactic);
    Text& name() const { return _name; }

    // Starts afresh, with the side's heroes on the ground.
    void muster(const Ground& ground);
    // Fills the bars, and sends the substitutes' panel off the screen.
    void enter(int initial_energy);
    void slide_in();

    // The total never passes what the side began with.
    void add_hp(std::int64_t delta);
    void add_energy(int delta);
    void empty_energy() { add_energy(-_energy); }
    // A substitute has taken the field. `next` is the one whose turn is next, if any is left.
    void release_substitute(int id, const FightUnit* next);

private:
    bool _left;
    Image& _face;
    Text& _name;
    LoadingBar& _hp_bar;
    LoadingBar& _energy_bar;
    Widget& _bottom;
    Widget& _border;
    std::array<Image*, Ground::rows> _icons{};  // by row; each has its substitute's id as its tag
    Vec2 _bottom_home = _bottom.position();

    std::int64_t _hp = 0;
    std::int64_t _max_hp = 0;
    int _energy = 0;  // where the bar is heading, in percent
};
