/*
 * Drives a loading bar, its percentage text and a glow that must agree. The subclass calls
 * show_percent() as its loading goes on, and the bar itself holds the progress, so there is no
 * separate counter.
 */
#include "Classes/ui/kit/LoadingScreen.h"

#include <cstdlib>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"

namespace {

std::string random_help_tip() {
    const auto& tips = Localization::instance()->help_tips;
    srand48(CommFunction::current_seconds());
    return tips.empty() ? "" : tips[static_cast<std::size_t>(lrand48()) % tips.size()];
}

}  // namespace

bool LoadingScreen::init() {
    Widget& root = add_layout("scene/login_ui/loading.ExportJson");
    _bar = &root.get<LoadingBar>("LoadingBar_jiazai");
    _percent_text = &root.get<Text>("LabelBMFont_loading");
    _glow = &root.get("img_guang");
    show_text(root, "LabelBMFont_801", random_help_tip());
    show_percent(0);
    schedule_update();
    return true;
}

void LoadingScreen::show_percent(int shown) {
    _bar->set_percent(static_cast<float>(shown));
    // Read back from the bar rather than taken from `shown`, so text and glow follow what the bar
    // accepted.
    _percent_text->set_text(concat(percent(), "%"));
    const Rect bar = _bar->box();
    // With a left edge of 100 and a width of 400, 25 percent puts the glow at 200.
    _glow->set_x(bar.left() + bar.size.width * _bar->percent() / 100);
}
