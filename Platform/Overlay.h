// What the platform shows above the game, and the base of its dialogs.
#pragma once

#include "Engine/scene/Director.h"
#include "Engine/widgets/Widget.h"

namespace platform {

// From the back to the front. A node of the overlay has its place as both tag and z.
enum class OverlayPlace { float_button = 1, float_menu, sign_in, tip, exit, banner };

// Shows a new T. One that cannot be built is logged, and gives none.
template <class T, class... Args>
T* show_on_overlay(Args&&... args) {
    const auto node = engine::make<T>(std::forward<Args>(args)...);
    if (!node) return nullptr;
    node->set_tag(static_cast<int>(T::place)).set_z(static_cast<int>(T::place));
    return &engine::Director::instance().overlay().add_child(node);
}

template <class T>
T* find_on_overlay() {
    return engine::Director::instance().overlay().child<T>(static_cast<int>(T::place));
}

template <class T>
void remove_from_overlay() {
    if (T* node = find_on_overlay<T>()) node->remove();
}

// A modal dialog. Its layout has a touchable root and a "frame", which eases in.
class Dialog : public engine::Layer {
protected:
    void load(std::string_view layout);
    // The button closes the dialog, and then `chosen` runs.
    void close_on(
        std::string_view button, std::function<void()> chosen = [] {});
};

}  // namespace platform
