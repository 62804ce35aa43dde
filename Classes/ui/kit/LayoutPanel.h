// For a popup that is laid out as a hidden panel of its opener's layout.
#pragma once

#include "Classes/ui/kit/Ui.h"
#include "Engine/widgets/Layouts.h"

// Moves the panel from a fresh copy of the layout to `parent`, and shows it.
inline Node& add_layout_panel(Node& parent, std::string_view file, std::string_view panel) {
    const auto layout = engine::Layouts::instance().load(file);
    return parent.add_child(layout->get(panel).shared_from_this()).set_visible(true);
}
