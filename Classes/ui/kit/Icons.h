// An icon in the frame of its quality, for items, heroes and skills alike.
#pragma once

#include "Classes/ui/kit/Ui.h"

class Chess;
struct MetaItem;

// The frames "<icon>.png" and "quality<quality>.png".
std::string icon_picture(int icon);
std::string quality_picture(int quality);
// A hero's whole figure, which is a file.
std::string hero_picture(int body_id);

// Turns a slot into the quality's frame with the icon on it, in place of an earlier icon and under the
// slot's other children. Gives the icon.
Image& show_icon(Image& slot, int icon, int quality);
Image& show_icon(Image& slot, const MetaItem& item);
Image& show_icon(Image& slot, const Chess& hero);
// For another player's hero. One without a row is logged, and gives false.
bool show_hero_icon(Image& slot, int chess_id, int quality);
// Takes the icon away and gives the slot that picture.
void clear_icon(Image& slot, std::string_view empty_picture = "slot_empty.png");

// A name in the colour of its quality, with a dark edge where the layout gives it none.
Text& show_name(Text& label, std::string name, int quality);

// A framed icon for where the layout has no slot. It is centred on its position.
class SpriteWithQuality : public Image {
public:
    SpriteWithQuality(int icon, int quality) { show_icon(*this, icon, quality); }
    explicit SpriteWithQuality(const MetaItem& item) { show_icon(*this, item); }
};

// An image serves as sprite and as widget, so one class is both.
using ImageViewWithQuality = SpriteWithQuality;
