/*
 * Works out a hero's bonds from the tables and shows them as names or as full rows. bonds_of()
 * judges each condition at the moment of the call, and the show functions only read the result, so
 * a change of formation or equipment needs a fresh list. Who stands in the formation is left to
 * the caller's is_on_fight, while worn pieces are read from the hero.
 */
#include "Classes/ui/hero/HeroBonds.h"

#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Chess.h"

namespace {

constexpr Color active_name_color{1, 112, 1};
constexpr Color active_row_color{0, 230, 0};
constexpr int tenths_in_percent = 10;
constexpr int row_tag = 102;
constexpr float row_gap = 10;

// Compares the item's table id, so it doesn't matter which copy of a piece is worn.
bool wears(const Chess& hero, int item_id) {
    return std::ranges::any_of(hero.get_equiped(),
                               [item_id](const auto& piece) { return piece->meta->id == item_id; });
}

// The bright green needs an outline to be read on parchment.
void light_up(Text& label) {
    engine::TextStyle style = label.style();
    style.outline = {.color = {6, 36, 10}, .width = 1};
    label.set_style(std::move(style)).set_color(active_row_color);
}

void fill_row(Widget& row, const Bond& bond) {
    Text& name = show_text(row, "LabelBMFont_fate", bond.name);
    Text& attribute =
        show_text(row, "LabelBMFont_fate_attr", Localization::instance()->attr_des(bond.attribute));
    Text& bonus = show_text(row, "LabelBMFont_fate_attr_number", "+", bond.percent, "%");
    name.set_color(colors::black);
    if (bond.is_active())
        for (Text* label : {&name, &attribute, &bonus}) light_up(*label);

    // Conditions go to Label_name1, Label_name2 and so on, and stop at the first label the layout
    // lacks. Black is set before the test, so only a met condition ends up green.
    for (int number = 1; const Bond::Condition& condition : bond.conditions) {
        Text* const label = row.find<Text>(concat("Label_name", number++));
        if (!label) break;
        label->set_text(condition.name).set_visible(true).set_color(colors::black);
        if (condition.met) light_up(*label);
    }
}

}  // namespace

std::vector<Bond> bonds_of(const Chess& hero, const std::function<bool(int chess_id)>& is_on_fight) {
    const MetaData& tables = *MetaData::instance();
    std::vector<Bond> bonds;
    for (const ChessConnection* row : tables.get_chess_connection(hero.id())) {
        // Table values are tenths of a percent, and the integer division drops the remainder: 155
        // becomes 15.
        bonds.push_back({Bond::Kind::heroes, row->name, row->attrType, row->v / tenths_in_percent, {}});
        for (const int chess_id : row->chessIds) {
            const MetaChess* const member = tables.get_chess(chess_id);
            // A member without a table row still counts as a condition, with an empty name, so the
            // bond cannot become active by leaving it out.
            bonds.back().conditions.push_back({member ? member->name : "", is_on_fight(chess_id)});
        }
    }
    for (const ChessEquipRelation* row : tables.get_chess_equip_rel(hero.id())) {
        const Bond::Condition worn{tables.item_name(row->itemId), wears(hero, row->itemId)};
        bonds.push_back(
            {Bond::Kind::equipment, row->name, row->attrType, row->v / tenths_in_percent, {worn}});
    }
    // Cutting after both loops drops equipment bonds first: four with heroes and three with
    // equipment leave four and one.
    if (bonds.size() > max_shown_bonds) bonds.resize(max_shown_bonds);
    return bonds;
}

void show_bond_names(const Node& panel, const std::vector<Bond>& bonds) {
    for (int index = 0; index < max_shown_bonds; ++index) {
        Text& label = panel.get<Text>(concat("LabelBMFont_fate0", index + 1));
        // Visibility doubles as the bounds check: a label past the end is hidden and skipped
        // before bonds[index] is read.
        label.set_visible(has_index(bonds, index));
        if (!label.is_visible()) continue;
        label.set_text(bonds[index].name)
            .set_color(bonds[index].is_active() ? active_name_color : colors::black);
    }
}

// The rows share one tag, so removal repeats until no child with it is found; otherwise old rows
// would stay under the new ones.
void show_bond_rows(Widget& root, const std::vector<Bond>& bonds) {
    while (root.child(row_tag)) root.remove_child(row_tag);

    const Widget& with_heroes = root.get<Widget>("img_fate1");
    const Widget& with_equipment = root.get<Widget>("img_fate2");
    Vec2 position = with_heroes.position();
    for (const Bond& bond : bonds) {
        Widget& row =
            root.add_child((bond.kind == Bond::Kind::heroes ? with_heroes : with_equipment).clone());
        row.set_name("bond_row").set_tag(row_tag).set_z(1).set_position(position).set_visible(true);
        fill_row(row, bond);
        // Both kinds step by the height of the heroes' template: at a height of 60, rows lie 70
        // apart.
        position.y -= with_heroes.size().height + row_gap;
    }
}
