/*
 * Shows the two daily meals of the energy activity with their hours and lets the player claim the
 * one that is open. draw_ui takes its state afresh from the player's activity each time, and
 * get_btn_click marks the meal, joins the activity and draws again.
 */
#include "Classes/ui/mode/activity/ActivityEnergyLayer.h"

#include "Classes/Utility/CommFunction.h"

namespace {

std::shared_ptr<EnergyActivity> banquet() {
    return Player::instance()->get_activity<EnergyActivity>();
}

std::string clock_text(int hour, int minute) {
    // The minute is padded to two digits: 12 and 5 give 12:05, 18 and 30 give 18:30.
    return concat(hour, minute < 10 ? ":0" : ":", minute);
}

}  // namespace

bool ActivityEnergyLayer::init() {
    Widget& root = add_page("scene/main_ui/activity1.ExportJson");
    on_tap(root.get<Button>("Button_eat"), &ActivityEnergyLayer::get_btn_click, Feedback::press_and_sound);
    draw_ui();
    return true;
}

void ActivityEnergyLayer::draw_ui() {
    const auto meals = banquet();
    // The button needs a meal that is open now and not yet eaten. Without the activity it is
    // disabled, and the rest of the page stays as it is.
    set_available(root().get<Button>("Button_eat"), meals && ((meals->open_noon() && !meals->noon_eat()) ||
                                                              (meals->open_night() && !meals->night_eat())));
    if (!meals) return;
    root().get("img_zhuangtai1").set_visible(meals->noon_eat());
    root().get("img_zhuangtai2").set_visible(meals->night_eat());

    const MetaActivity& row = *meals->meta;
    show_text(root(), "Label_hours1", clock_text(row.beginHour1, row.beginMinutes1), " - ",
              clock_text(row.endHour1, row.endMinutes1));
    show_text(root(), "Label_hours2", clock_text(row.beginHour2, row.beginMinutes2), " - ",
              clock_text(row.endHour2, row.endMinutes2));
}

void ActivityEnergyLayer::get_btn_click() {
    if (const auto meals = banquet()) {
        // The meal is marked ahead of the server, whose next state of the activity has the last word.
        const int now = static_cast<int>(CommFunction::current_seconds());
        if (meals->open_noon()) meals->set_noon_time(now);
        if (meals->open_night()) meals->set_night_time(now);
        join(*meals);
    }
    // Drawn even if the activity has gone in the meantime, which then disables the button.
    draw_ui();
}
