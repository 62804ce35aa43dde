// Casting: a formula from the bag, with coins and casting material, becomes a new piece of equipment.
#pragma once

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

class Item;
struct MetaItem;

class MakeEquipLayer : public Screen {
public:
    bool init() override;
    // A casting has succeeded. Only the screen that asked for it plays the result.
    void make_equip_ack();

private:
    void draw_ui();
    void _add_formula_cell(const Item& formula);
    void draw_book(const Item& formula);
    void _draw_holdings();
    void hide_book();
    void refresh();
    void _start_over();

    void selectedItemEvent(int index);
    void _raise_selected_cell(bool raised);
    void start_casting();
    void goto_ware();

    ListView* _list = nullptr;
    RowTemplate _formula_row;
    RowTemplate _empty_row;
    Button* _create = nullptr;
    Node* _effect_holder = nullptr;

    Node* _selected_cell = nullptr;  // none from a result until the player chooses again
    const MetaItem* _formula = nullptr;
    int _formula_item_id = 0;  // Item::id() of the stack that is shown
    int _ordered_target = 0;   // the equipment of the formula that was sent
    PendingRequest _casting{*this};
};
