// The cards of the bag, the equipment list and the two choosers.
#pragma once

#include "Classes/ui/kit/Ui.h"

struct EquipVo;
struct MetaItem;

// Adds a clone of the template to the page, with the item's name, icon and quality. `kind` is the word by
// which the templates' widget names differ: "goods", "jews" or "equip".
Widget& add_item_card(Widget& page, const Widget& card_template, std::string_view kind, const MetaItem& item);
// The same for a "baglist_jews", with what the gem adds and how many there are.
Widget& add_gem_card(Widget& page, const Widget& card_template, const MetaItem& gem, int count);

// The same for an "equplist", filled but for its buttons.
Widget& add_equipment_card(Widget& page, const Widget& card_template, const EquipVo& piece);
