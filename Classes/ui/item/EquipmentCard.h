// The cards of the equipment list and of the two choosers.
#pragma once

#include "Classes/ui/kit/Ui.h"

struct EquipVo;

// Adds a clone of the layout's "equplist" to the page, filled but for its buttons.
Widget& add_equipment_card(Widget& page, const Widget& card_template, const EquipVo& piece);

// The icon and the name of the attribute that a card's item raises.
void show_card_attribute(Widget& card, int attribute);
