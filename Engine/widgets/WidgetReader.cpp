/*
 * Builds a widget tree out of JSON by recursion. `read_widget` picks a reader by the "type" key,
 * which constructs the widget and sets what is special to its kind; `read_common` then sets the
 * properties that the kinds share, and the children follow. Optional keys are read with a
 * fallback, while "type" and a digit label's "cell" must be there. A failure travels up as an
 * exception and collects widget names on its way.
 */
#include "Engine/widgets/WidgetReader.h"

#include "Engine/io/Json.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/DigitLabel.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/TextField.h"

namespace engine {
namespace {

using WidgetPtr = std::shared_ptr<Widget>;

std::string word(const Json& source, const char* key) {
    // A missing key gives an empty string, but a value that is no string throws.
    return source.value(key, "");
}

Flip read_flip(const Json& source) {
    return {source.value("flip_x", false), source.value("flip_y", false)};
}

Direction read_direction(const Json& source) {
    return read_choice<Direction>(source, "direction",
                                  {{"vertical", Direction::vertical},
                                   {"horizontal", Direction::horizontal},
                                   {"both", Direction::both}});
}

TextStyle read_text_style(const Json& source) {
    TextStyle style{word(source, "font")};
    style.size = read_number(source, "font_size", style.size);
    // The mere presence of the key turns the outline on: `"outline": {}` gives a black one of
    // width 1. Shadow and glow work alike, with fallbacks of their own.
    if (const auto outline = source.find("outline"); outline != source.end()) {
        style.outline = {outline->value("color", colors::black), read_number(*outline, "width", 1)};
    }
    if (const auto shadow = source.find("shadow"); shadow != source.end()) {
        style.shadow = {shadow->value("color", colors::black), shadow->value("offset", Vec2{1, -1}),
                        read_number(*shadow, "blur", 0)};
    }
    if (const auto glow = source.find("glow"); glow != source.end())
        style.glow = {glow->value("color", colors::white)};
    return style;
}

// `T` must be constructible from a size followed by `args`. The result keeps the type `T`, so
// callers can go on with setters that `Widget` lacks.
template <class T, class... Args>
std::shared_ptr<T> make_panel(const Json& source, Args... args) {
    auto panel = std::make_shared<T>(source.value("size", Size{}), args...);
    panel->set_fill(source.value("fill", colors::clear)).set_picture(word(source, "picture"));
    return panel;
}

WidgetPtr read_panel(const Json& source) {
    return make_panel<Panel>(source);
}

WidgetPtr read_page_view(const Json& source) {
    return make_panel<PageView>(source);
}

WidgetPtr read_scroll_view(const Json& source) {
    auto view = make_panel<ScrollView>(source, read_direction(source));
    view->set_inner_size(source.value("inner_size", Size{}));
    view->set_bounce(source.value("bounce", false));
    return view;
}

WidgetPtr read_list_view(const Json& source) {
    auto list = make_panel<ListView>(source, read_direction(source));
    list->set_spacing(read_number(source, "spacing", 0));
    list->set_bounce(source.value("bounce", false));
    return list;
}

WidgetPtr read_image(const Json& source) {
    auto image = std::make_shared<Image>(word(source, "picture"));
    image->set_flip(read_flip(source));
    return image;
}

WidgetPtr read_button(const Json& source) {
    // The normal text colour doubles as the fallback for the other two states: with "text_color"
    // red and "pressed_text_color" blue, the disabled colour is red.
    const Color ink = source.value("text_color", colors::white);
    auto button = std::make_shared<Button>(word(source, "picture"));
    button->set_pressed_picture(word(source, "pressed"))
        .set_disabled_picture(word(source, "disabled"))
        .set_zoom(source.value("zoom", false))
        .set_text_offset(source.value("text_offset", Vec2{}))
        .set_text_style(read_text_style(source))
        .set_text_colors(
            {ink, source.value("pressed_text_color", ink), source.value("disabled_text_color", ink)})
        .set_text(word(source, "text"))
        .set_flip(read_flip(source));
    return button;
}

WidgetPtr read_text(const Json& source) {
    // Starts empty; the string goes in last, when wrap, fit and alignment are already set.
    auto text = std::make_shared<Text>(std::string(), read_text_style(source));
    text->set_wrap(read_number(source, "wrap", 0))
        .set_fit(read_number(source, "fit", 0))
        .set_align(read_choice<Align>(
            source, "align", {{"left", Align::left}, {"center", Align::center}, {"right", Align::right}}))
        .set_valign(read_choice<VAlign>(
            source, "valign", {{"top", VAlign::top}, {"center", VAlign::center}, {"bottom", VAlign::bottom}}))
        .set_text(word(source, "text"));
    return text;
}

WidgetPtr read_digit_label(const Json& source) {
    // `at` makes "cell" compulsory. Of "first" just the first byte counts, so "0123" gives '0',
    // and an empty string throws.
    auto label = std::make_shared<DigitLabel>(word(source, "picture"), source.at("cell").get<Size>(),
                                              source.value("first", "0").at(0));
    label->set_text(word(source, "text"));
    return label;
}

WidgetPtr read_loading_bar(const Json& source) {
    using From = LoadingBar::From;
    auto bar = std::make_shared<LoadingBar>(
        word(source, "picture"),
        read_choice<From>(source, "from", {{"left", From::left}, {"right", From::right}}));
    bar->set_percent(read_number(source, "percent", bar->percent()));
    return bar;
}

WidgetPtr read_check_box(const Json& source) {
    auto box = std::make_shared<CheckBox>(word(source, "picture"), word(source, "mark"));
    box->set_checked(source.value("checked", false));
    return box;
}

WidgetPtr read_text_field(const Json& source) {
    auto field = std::make_shared<TextField>(read_text_style(source));
    // A negative limit is raised to 0 before the cast, since -1 as a `std::size_t` would become
    // the largest possible length. It thus means the same as a missing key.
    field->set_placeholder(word(source, "placeholder"))
        .set_max_length(static_cast<std::size_t>(std::max(0, read_integer(source, "max_length", 0))))
        .set_password(source.value("password", false))
        .set_text(word(source, "text"))
        .set_picture(word(source, "picture"));
    // Without the key the field's own placeholder colour stays, so no second default has to be
    // kept in step here.
    if (source.contains("placeholder_color"))
        field->set_placeholder_color(source.at("placeholder_color").get<Color>());
    return field;
}

WidgetPtr read_kind(const Json& source) {
    // Checked ahead of the lookup, so that a missing type gets this message. A source that is no
    // object, such as a bare number among the children, ends here too.
    if (!source.contains("type")) throw std::invalid_argument("it has no type");
    // The table yields a function, and the trailing `(source)` calls it. A new kind of widget
    // needs a reader and a row here.
    return read_choice<WidgetPtr (*)(const Json&)>(source, "type",
                                                   {{"Panel", read_panel},
                                                    {"Image", read_image},
                                                    {"Button", read_button},
                                                    {"Text", read_text},
                                                    {"DigitLabel", read_digit_label},
                                                    {"LoadingBar", read_loading_bar},
                                                    {"CheckBox", read_check_box},
                                                    {"TextField", read_text_field},
                                                    {"ScrollView", read_scroll_view},
                                                    {"ListView", read_list_view},
                                                    {"PageView", read_page_view}})(source);
}

void read_common(const Json& source, Widget& widget) {
    // Without "size" the widget keeps the one its reader left it with; a fallback here would
    // overwrite that.
    if (source.contains("size")) widget.set_size(source.at("size").get<Size>());
    // Anchor, touchability and clipping fall back to what the widget already has, so a kind can
    // bring its own defaults. The other properties fall back to fixed values, whatever the
    // constructor set.
    widget.set_bright(source.value("bright", true))
        .set_name(word(source, "name"))
        .set_tag(read_integer(source, "tag", no_tag))
        .set_z(read_integer(source, "z", 0))
        .set_position(source.value("at", Vec2{}))
        .set_anchor(source.value("anchor", widget.anchor()))
        .set_scale(source.value("scale", Vec2{1, 1}))
        .set_rotation(read_number(source, "rotation", 0))
        .set_visible(source.value("visible", true))
        .set_enabled(source.value("enabled", true))
        .set_touchable(source.value("touchable", widget.is_touchable()))
        .set_color(source.value("color", colors::white))
        .set_opacity(read_number(source, "opacity", 255))
        .set_cascade_opacity(source.value("cascade_opacity", true))
        .set_clip(source.value("clip", widget.clip_box().has_value()));
}

}  // namespace

WidgetPtr read_widget(const Json& source, std::string_view file,
                      const std::function<void(Text&)>& text_hook) {
    try {
        WidgetPtr widget = read_kind(source);
        widget->set_origin(file);
        read_common(source, *widget);
        // The hook gets a text after its common properties are set and before its children are
        // added. The cast also matches kinds derived from `Text`.
        if (auto* text = dynamic_cast<Text*>(widget.get()); text && text_hook) text_hook(*text);
        for (const Json& child : read_list(source, "children"))
            widget->add_child(read_widget(child, file, text_hook));
        return widget;
    } catch (const std::exception& failure) {
        // Each named ancestor adds its name, which spells the path to the widget.
        if (!source.contains("name")) throw;
        // An "ok" without a type inside a "menu" is reported as `"menu": "ok": it has no type`.
        // `dump` also copes with a name that is no string, which may be the very failure. The
        // exception becomes a `std::runtime_error` here, while an unnamed widget passes it on
        // unchanged.
        throw std::runtime_error(source.at("name").dump() + ": " + failure.what());
    }
}

}  // namespace engine
