#include "Platform/Overlay.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Layouts.h"

namespace platform {
namespace {

constexpr float entrance_seconds = 0.2f;
constexpr float entrance_scale = 0.92f;

}  // namespace

using namespace engine;

void Dialog::load(std::string_view layout) {
    Node& frame = add_child(Layouts::instance().load(layout)).get("frame");
    frame.set_scale(entrance_scale).run(act::scale_to(entrance_seconds, 1, ease::exponential_out));
    // Typing must not go on in a field that the dialog covers.
    Director::instance().keyboard().set_focus(nullptr);
}

void Dialog::close_on(std::string_view button, std::function<void()> chosen) {
    get<Widget>(button).on_click([this, chosen = std::move(chosen)] {
        remove();
        chosen();
    });
}

}  // namespace platform
