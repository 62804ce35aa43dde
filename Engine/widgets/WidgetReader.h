// Makes a widget, with all below it, from its description in a layout file.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/widgets/Text.h"

namespace engine {

// Throws for a malformed description, naming the widget. `file` must outlive the widgets.
std::shared_ptr<Widget> read_widget(const nlohmann::json& source, std::string_view file,
                                    const std::function<void(Text&)>& text_hook);

}  // namespace engine
