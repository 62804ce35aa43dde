// The engine's vocabulary, under the short names that screens use.
#pragma once

#include "Engine/actions/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/DigitLabel.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"

namespace act = engine::act;
namespace colors = engine::colors;
namespace ease = engine::ease;

using engine::clone, engine::concat, engine::make;
using engine::design_size, engine::screen_center;

using engine::Armature, engine::Button, engine::CheckBox, engine::DigitLabel, engine::Image,
    engine::LoadingBar;
using engine::Color, engine::Rect, engine::Size, engine::Vec2;
using engine::Direction, engine::ListView, engine::PageView, engine::ScrollView, engine::TableCell,
    engine::TableView;
using engine::Director, engine::Layer, engine::Node, engine::NodeRef, engine::Scene;
using engine::Panel, engine::Text, engine::TextField, engine::Widget;
using engine::Touch, engine::TouchPhase;

// The faces for texts that code makes. A layout's texts take theirs from the theme.
namespace font {
inline constexpr const char* plain = "fonts/jingdianheiti.ttf";
inline constexpr const char* display = "fonts/HZGB.TTF";
}  // namespace font

// Fills the text of that name below `parent`: show_text(row, "Label_count", have, "/", need).
template <class... Parts>
Text& show_text(const Node& parent, std::string_view name, const Parts&... parts) {
    return parent.get<Text>(name).set_text(concat(parts...));
}

// Makes a button live and bright, or dead and grey.
inline void set_available(Widget& button, bool available) {
    button.set_bright(available).set_touchable(available);
}
