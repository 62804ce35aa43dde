/*
 * Gives screens their tap handling, layout loading, help popup and closing. A tap goes through one
 * handler that scales, clicks and then acts, and a popup tells its listener before it leaves its
 * parent.
 */
#include "Classes/ui/kit/Screen.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/HelpLayer.h"
#include "Engine/widgets/Layouts.h"

void on_tap(Widget& widget, std::function<void()> tapped, Feedback feedback) {
    const bool shrinks = feedback == Feedback::press || feedback == Feedback::press_and_sound;
    const bool clicks = feedback == Feedback::sound || feedback == Feedback::press_and_sound;
    widget.set_touchable(true);
    auto handler = [&widget, tapped = std::move(tapped), shrinks, clicks](TouchPhase phase) {
        if (shrinks) CommFunction::scale(widget, phase);
        if (phase != TouchPhase::ended) return;
        if (clicks) play_click();
        // Runs last, as it may remove the widget, which nothing here uses afterwards.
        tapped();
    };
    // A cancelled touch never reaches the `ended` branch, so the scale is reset here without
    // acting.
    widget.set_handler(std::move(handler), [&widget, shrinks] {
        if (shrinks) CommFunction::scale(widget, TouchPhase::cancelled);
    });
}

Widget& Screen::add_layout(std::string_view file) {
    Widget& layout = add_child(engine::Layouts::instance().load(file));
    // Later layouts leave the root alone, so bind_help() keeps looking in the first.
    if (!_root) _root = &layout;
    return layout;
}

void Screen::bind_help(Feedback feedback) {
    on_tap(root().get<Widget>("Button_help"), &Screen::show_help, feedback);
}

void Screen::show_help() {
    constexpr int above_the_rest = 1000;
    open_screen<HelpLayer>(*this, {.z = above_the_rest});
}

void Popup::close() {
    // Emptied before the call, so a close() from inside the listener cannot call it again.
    if (const auto listener = std::exchange(_close_listener, nullptr)) listener();
    remove();
}
