/*
 * Builds the cards for items, gems and equipment by cloning a template into a page and filling its
 * widgets by name. The gem and equipment cards both start from add_item_card and add their own
 * numbers. Tap handlers are left to the caller, which gets the new card back.
 */
#include "Classes/ui/item/ItemCards.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/EquipAddress.h"
#include "Classes/ui/item/EquipmentSheet.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Icons.h"

namespace {

// The bag's card has room for the icon only.
void show_card_attribute(Widget& card, int attribute) {
    card.get<Image>("img_attr").set_picture(CommFunction::get_img_name_type2(attribute));
    if (Text* const name = card.find<Text>("Label_attr_name"))
        name->set_text(Localization::instance()->attr_des(attribute));
}

}  // namespace

Widget& add_item_card(Widget& page, const Widget& card_template, std::string_view kind,
                      const MetaItem& item) {
    // The kind is spliced into each widget name: "jews" leads to LabelBMFont_jews_name, img_jews
    // and LabelAtlas_jews_quality. A template for a new kind must follow the same pattern.
    Widget& card = CardPages::add_card(page, card_template);
    show_name(card.get<Text>(concat("LabelBMFont_", kind, "_name")), item.name, item.quality);
    show_icon(card.get<Image>(concat("img_", kind)), item);
    card.get<DigitLabel>(concat("LabelAtlas_", kind, "_quality")).set_text(concat(item.quality));
    return card;
}

Widget& add_gem_card(Widget& page, const Widget& card_template, const MetaItem& gem, int count) {
    Widget& card = add_item_card(page, card_template, "jews", gem);
    show_card_attribute(card, gem.vs[gem_vs::attribute]);
    show_text(card, "LabelBMFont_jews_attr_number", Localization::instance()->add, gem.vs[gem_vs::value]);
    show_text(card, "LabelBMFont_jews_number", count);
    return card;
}

Widget& add_equipment_card(Widget& page, const Widget& card_template, const EquipVo& piece) {
    // No item is ever built without its row.
    Widget& card =
        add_item_card(page, card_template, "equip", *MetaData::instance()->get_item(piece.meta_id));
    show_text(card, "LabelBMFont_equip_level", piece.lv);
    show_text(card, "LabelBMFont_equip_grouth", piece.gv);
    // What a piece raises follows from its slot type alone, so this needs no lookup of the live
    // item.
    show_card_attribute(card, slot_type::raised_attribute(piece.type));
    card.get("img_user").set_visible(piece.is_worn());
    show_text(card, "LabelBMFont_user_name", piece.chess_name);

    // A page may be drawn long after its list was read.
    if (const auto item = EquipAddress::of(piece).get_current_item()) {
        // Attribute value and grade come from the live item, not from the list entry. If the piece
        // is no longer found at its address, both widgets stay as the template has them.
        show_text(card, "LabelBMFont_equip_attr", item->attr_value());
        show_grade(card.get<Image>("img_pinjie"), *item);
    }
    return card;
}
