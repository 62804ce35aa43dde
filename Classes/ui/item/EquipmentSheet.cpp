/*
 * Fills the widgets of an equipment popup from one piece, joining what the meta row holds for the
 * whole kind with the piece's own level, growth and gems. The full sheet passes the equip_info
 * node to the heading, while the gem widgets are looked up from the root. Nothing is kept between
 * calls, so a changed piece shows only after another call.
 */
#include "Classes/ui/item/EquipmentSheet.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/model/Item.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr int drawn_gem_slots = 3;

// The row decides whether the gem panel shows at all, the piece's own list how many sockets do.
// With two entries, the first of them empty, sockets 1 and 2 show and only the second holds a
// picture.
void show_gems(Widget& root, const Equipment& piece) {
    root.get("img_gem").set_visible(piece.meta->vs[equipment_vs::gem_slots] != 0);
    const std::vector<GemVo> gems = piece.gems();
    for (int slot = 0; slot < drawn_gem_slots; ++slot) {
        const GemVo gem = element_or_empty(gems, slot);
        root.get(concat("img_socket", slot + 1)).set_visible(has_index(gems, slot));
        Image& picture = root.get<Image>(concat("img_gem", slot + 1));
        picture.set_visible(!gem.empty);
        if (!gem.empty) picture.set_picture(icon_picture(gem.icon));
    }
}

}  // namespace

void show_grade(Image& picture, const Equipment& piece) {
    const auto& values = piece.meta->vs;
    const std::string grade = CommFunction::get_pinji_png(values[equipment_vs::min_growth],
                                                          values[equipment_vs::max_growth], piece.gv);
    // no_grade is a marker and not a picture, so it must not reach set_picture.
    picture.set_picture(grade == CommFunction::no_grade ? "" : grade);
}

void show_piece_heading(Node& info, const Equipment& piece, const std::string& wearer) {
    const MetaItem& row = *piece.meta;
    show_icon(info.get<Image>("ImageView_equip"), row);
    show_name(info.get<Text>("LabelBMFont_equip_name"), row.name, row.quality);
    info.get<DigitLabel>("LabelAtlas_equip_quality").set_text(concat(row.quality));
    show_text(info, "LabelBMFont_equip_kind", Localization::instance()->slot_type_des(piece.slot_type()));
    show_text(info, "LabelBMFont_equip_chess", wearer);
    // Exactly one of these two shows, depending on whether a wearer's name was given.
    info.get("img_wearer").set_visible(!wearer.empty());
    info.get("img_unworn").set_visible(wearer.empty());
    show_text(info, "equip_grouth_number", piece.gv);
    show_grade(info.get<Image>("img_pinjie"), piece);
}

void show_equipment_sheet(Widget& root, const Equipment& piece, const std::string& wearer) {
    Node& info = root.get("equip_info");
    show_piece_heading(info, piece, wearer);
    show_text(info, "Label_des", piece.meta->des);

    // These two names are the wrong way round in the layout.
    show_text(info, "Label_equip_attr", piece.lv);
    show_text(info, "enhance_level", piece.attr_value());
    show_text(info, "LabelBMFont_attr", Localization::instance()->attr_des_colon(piece));
    show_gems(root, piece);
}
