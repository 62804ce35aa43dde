#include "Engine/widgets/LoadingBar.h"

#include "Engine/actions/Actions.h"

namespace engine {

LoadingBar& LoadingBar::set_percent(float percent) {
    _percent = percent > 0 ? std::min(percent, 100.f) : 0;
    return *this;
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    if (!picture()) return;
    const auto filled = [this](Size whole) {
        const float width = whole.width * _percent / 100;
        return Rect{{_from == From::left ? 0 : whole.width - width, 0}, {width, whole.height}};
    };
    // A nine-slice bar keeps its rounded ends; any other is cut off.
    const bool sliced = picture().slice != Insets{};
    list.add_picture(sliced ? picture() : picture().part(filled(picture().size)), filled(size()), state,
                     color());
}

ActionPtr act::progress(float seconds, float from, float to) {
    return tween(seconds, from, to, [](Node& node, float percent) {
        if (auto* bar = dynamic_cast<LoadingBar*>(&node)) bar->set_percent(percent);
    });
}

}  // namespace engine
