/*
 * Fills the cards from an entry of the equipment list, and adds the values that only the piece
 * itself can give. The caller gets the card back to bind its buttons.
 */
#include "Classes/ui/item/EquipmentCard.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/model/EquipAddress.h"
#include "Classes/ui/item/EquipmentSheet.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Icons.h"

Widget& add_equipment_card(Widget& page, const Widget& card_template, const EquipVo& piece) {
    Widget& card = CardPages::add_card(page, card_template);
    show_name(card.get<Text>("LabelBMFont_equip_name"), piece.name, piece.quality);
    show_icon(card.get<Image>("img_equip"), piece.icon, piece.quality);
    card.get<DigitLabel>("LabelAtlas_equip_quality").set_text(concat(piece.quality));
    show_text(card, "LabelBMFont_equip_level", piece.lv);
    show_text(card, "LabelBMFont_equip_grouth", piece.gv);
    show_card_attribute(card, slot_type::raised_attribute(piece.type));
    card.get("img_user").set_visible(piece.is_worn());
    show_text(card, "LabelBMFont_user_name", piece.chess_name);

    // A page may be drawn long after its list was read.
    if (const auto item = EquipAddress::of(piece).get_current_item()) {
        // If the piece has left its address, the card keeps the template's attribute value and
        // grade, while the name, level and growth still come from the list entry.
        show_text(card, "LabelBMFont_equip_attr", item->attr_value());
        show_grade(card.get<Image>("img_pinjie"), *item);
    }
    return card;
}

void show_card_attribute(Widget& card, int attribute) {
    // The same index picks both the picture and the name, so the two agree.
    card.get<Image>("img_attr").set_picture(CommFunction::get_img_name_type2(attribute));
    show_text(card, "Label_attr_name", Localization::instance()->attr_des(attribute));
}
