#include "Platform/sdk/FloatButton.h"

#include "Engine/io/Settings.h"
#include "Engine/widgets/Image.h"
#include "Engine/widgets/Text.h"

namespace varogamesdk {
namespace {

using namespace engine;

constexpr std::string_view x_key = "sdk_float_x";
constexpr std::string_view y_key = "sdk_float_y";
constexpr float resting_opacity = 128;
constexpr float held_opacity = 255;

}  // namespace

bool FloatButton::init() {
    Image& tab = add<Image>("platform/float_tab.png");
    set_name("sdk_float").set_size(tab.size()).set_anchor({0.5f, 0.5f});
    set_cascade_opacity(true).set_touchable(true);
    tab.set_position(center());

    const Settings& settings = Settings::instance();
    _move_to({static_cast<float>(settings.get_int(x_key)),
              static_cast<float>(settings.get_int(y_key, static_cast<int>(design_size.center().y)))});
    _dock();
    return true;
}

bool FloatButton::onTouchBegan(const Touch& touch) {
    if (!hit_test(touch.location)) return false;
    _grip = position() - touch.location;
    _dragged = false;
    set_opacity(held_opacity);
    return true;
}

void FloatButton::onTouchMoved(const Touch& touch) {
    if (touch.travel().length() > drag_threshold) _dragged = true;
    if (_dragged) _move_to(touch.location + _grip);
}

void FloatButton::onTouchEnded(const Touch& /*touch*/) {
    _dock();
    if (!_dragged) return _clicked();
    Settings::instance().set_int(x_key, static_cast<int>(position().x));
    Settings::instance().set_int(y_key, static_cast<int>(position().y));
}

void FloatButton::_move_to(Vec2 point) {
    const Vec2 margin = center();
    set_position({std::clamp(point.x, margin.x, design_size.width - margin.x),
                  std::clamp(point.y, margin.y, design_size.height - margin.y)});
}

void FloatButton::_dock() {
    const bool left = position().x < design_size.center().x;
    _move_to({left ? 0 : design_size.width, position().y});
    set_scale({left ? 1.f : -1.f, 1}).set_opacity(resting_opacity);
}

bool FloatMenu::init() {
    load("platform/menu.ExportJson");
    get<Text>("sdk_menu_account").set_text(_content.account);
    if (!_content.role.empty()) get<Text>("sdk_menu_role").set_text(_content.role);
    get("sdk_log_out").set_visible(_content.offers_log_out);
    close_on("sdk_menu_close", _closed);
    close_on("sdk_log_out", [this] {
        _closed();
        _log_out();
    });
    return true;
}

}  // namespace varogamesdk
