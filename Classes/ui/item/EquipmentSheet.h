// The description of one piece of equipment, for the popups of the hero detail and of the equipment list.
#pragma once

#include "Classes/ui/kit/Ui.h"

class Equipment;

inline constexpr std::string_view equipment_sheet_layout = "scene/main_ui/equip_info.ExportJson";

// Fills that layout, all but its buttons. `wearer` is a name, and empty for a piece in the bag.
void show_equipment_sheet(Widget& root, const Equipment& piece, const std::string& wearer);

// The part of it that the operations screen has too: icon, name, quality, kind, wearer, growth and grade.
void show_piece_heading(Node& info, const Equipment& piece, const std::string& wearer);
// No picture for a growth outside the range of its row.
void show_grade(Image& picture, const Equipment& piece);
