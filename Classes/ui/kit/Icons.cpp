#include "Classes/ui/kit/Icons.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Chess.h"
#include "Engine/io/Log.h"

namespace {

constexpr int icon_tag = 1013;

// The edge of the theme's outlined texts, for a name whose layout gives it none. It lets the fine quality's
// dark green read on a teal panel; a halo around that one colour would set it apart from the others.
constexpr engine::TextStyle::Outline name_edge{.color = {10, 18, 22}, .width = 2};

}  // namespace

std::string icon_picture(int icon) {
    return concat(icon, ".png");
}

std::string quality_picture(int quality) {
    return concat("quality", quality, ".png");
}

std::string hero_picture(int body_id) {
    return concat("ui/chess/", body_id, ".png");
}

Image& show_icon(Image& slot, int icon, int quality) {
    slot.set_picture(quality_picture(quality));
    Image* face = slot.child<Image>(icon_tag);
    if (!face) {
        // First in the drawing order, so that a count or a mark of the layout lies on top.
        const std::vector others(slot.children().begin(), slot.children().end());
        face = &slot.add<Image>();
        face->set_name("icon").set_tag(icon_tag);
        for (const auto& other : others) other->set_z(other->z() >= 0 ? other->z() + 1 : other->z());
    }
    const float frame_width = slot.picture().size.width;
    face->set_picture(icon_picture(icon)).set_position(slot.center());
    face->set_scale(frame_width > 0 ? slot.size().width / frame_width : 1);
    return *face;
}

Image& show_icon(Image& slot, const MetaItem& item) {
    return show_icon(slot, item.icon, item.quality);
}

Image& show_icon(Image& slot, const Chess& hero) {
    return show_icon(slot, hero.meta->faceId, hero.quality);
}

bool show_hero_icon(Image& slot, int chess_id, int quality) {
    const MetaChess* const row = MetaData::instance()->get_chess(chess_id);
    if (!row) {
        engine::log::error("hero ", chess_id, " has no row");
        return false;
    }
    show_icon(slot, row->faceId, quality);
    return true;
}

void clear_icon(Image& slot, std::string_view empty_picture) {
    slot.remove_child(icon_tag);
    slot.set_picture(empty_picture);
}

Text& show_name(Text& label, std::string name, int quality) {
    label.set_color(CommFunction::get_clor_with_quality(quality));
    engine::TextStyle style = label.style();
    if (!style.outline) style.outline = name_edge;
    label.set_style(std::move(style));
    return label.set_text(std::move(name));
}
