// Every screen of the game, with a way to open a sample of it. Each area lists its own in tools/screens/:
//
//     const driver::Area shop_screens{
//         driver::by_taps<ShopUI>({"MainUI/button_shop"}),
//         driver::over_hub<BuyLayer>(item_id::xp_book, 3),                 // the constructor's arguments
//         driver::screen<VipLayer>([](driver::Harness& game) { ... }),  // any other way
//     };
#pragma once

#include <map>

#include "Classes/ui/kit/Screen.h"
#include "tools/driver/Harness.h"

namespace driver {

struct Sample {
    // For a screen that leaves by itself, or takes long to build up.
    Sample ready_after(float seconds) && {
        seconds_to_ready = seconds;
        return std::move(*this);
    }

    std::string name;
    // Starts in a bare hub.
    std::function<void(Harness&)> open;
    float seconds_to_ready = 1;
};

// Adds its samples to screens().
struct Area {
    Area(std::initializer_list<Sample> samples);
};

// By class name.
const std::map<std::string, Sample>& screens();
std::vector<std::string> screen_names();

// Goes back to a fresh hub first, and returns when the screen is ready to be looked at.
void open_sample(Harness& game, const std::string& name);

// The live hub.
Node& hub(Harness& game);

template <class T>
Sample screen(std::function<void(Harness&)> open) {
    return {engine::class_name(typeid(T)), std::move(open)};
}

// Waits for each path in turn, and taps it.
void tap_through(Harness& game, const std::vector<std::string>& paths);

template <class T>
Sample by_taps(std::vector<std::string> paths) {
    return screen<T>([paths = std::move(paths)](Harness& game) { tap_through(game, paths); });
}

template <class T, class... Args>
Sample over_hub(Args... args) {
    return screen<T>([=](Harness& game) { open_screen<T>(hub(game), {}, args...); });
}

// For a screen that has a static scene().
template <class T, class... Args>
Sample as_scene(Args... args) {
    return screen<T>([=](Harness&) { Director::instance().replace_scene(T::scene(args...)); });
}

}  // namespace driver
