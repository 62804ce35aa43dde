// What several hero screens show alike, and the rule for who may gain experience.
#pragma once

#include "Classes/data/MetaRows.h"
#include "Classes/ui/kit/Ui.h"

class Chess;

using Heroes = std::vector<std::shared_ptr<Chess>>;

// The six attributes, and their labels on a hero's sheet and in the formation editor.
inline constexpr std::pair<int, std::string_view> sheet_attribute_labels[] = {
    {attribute::hp, "LabelBMFont_attr_hp"},       {attribute::attack, "LabelBMFont_attr_attack"},
    {attribute::defense, "LabelBMFont_attr_sd"},  {attribute::speed, "LabelBMFont_attr_speed"},
    {attribute::dodge, "LabelBMFont_attr_dodge"}, {attribute::criti, "LabelBMFont_attr_criti"},
};

// The player's heroes that `keep` accepts, the leader first, then the formation, then by quality.
std::vector<int> sorted_hero_ids(const std::function<bool(const Chess&)>& keep);

// What an active skill does in the hands of a hero with that attack; empty for an unknown skill.
std::string skill_description(int skill_id, int attack);

// Fills a card made from the layout part "hero_card".
void fill_hero_card(Widget& card, const Chess& hero);

// Fills the figure and the texts that the rank-up result and the recruit's card have in common, once.
void show_hero_sheet(Widget& sheet, const MetaChess& row, int quality, const MetaChess::Attr& attributes);

// Fills the layout part "hero_level".
void show_hero_level(Widget& parent, const Chess& hero);

// Nobody may outgrow the leader.
bool can_gain_experience(const Chess& hero);

// Asks the server to spend an experience book on the hero, or tells the player why not.
void use_experience_book(int chess_id);
