// A hero's bonds, which are bonuses for fighting beside certain heroes or for wearing a certain piece.
#pragma once

#include "Classes/ui/hero/HeroViews.h"

struct Bond {
    enum class Kind { heroes, equipment };
    // A hero who must stand in the formation, or the piece that must be worn.
    struct Condition {
        std::string name;
        bool met = false;
    };

    bool is_active() const { return std::ranges::all_of(conditions, &Condition::met); }

    Kind kind;
    std::string name;
    int attribute;
    int percent;
    std::vector<Condition> conditions;
};

inline constexpr int max_shown_bonds = 5;

// The first max_shown_bonds, those with heroes before those with equipment.
std::vector<Bond> bonds_of(const Chess& hero, const std::function<bool(int chess_id)>& is_on_fight);

// Fills "LabelBMFont_fate01" and its fellows.
void show_bond_names(const Node& panel, const std::vector<Bond>& bonds);

// Replaces the rows of the bonds panel.
void show_bond_rows(Widget& root, const std::vector<Bond>& bonds);
