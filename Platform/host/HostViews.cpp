/*
 * Fills the tip dialog and runs the notification banner, which works off a queue of texts. The
 * front text stays in the queue while it is on show, so a new text starts the animation just when
 * it is alone; otherwise the end of the running one picks it up.
 */
#include "Platform/host/HostViews.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Layouts.h"
#include "Engine/widgets/Text.h"
#include "Platform/host/Host.h"

namespace platform {
namespace {

constexpr float slide_seconds = 0.4f;
// With both slides a text takes 0.4 + 4 + 0.4 = 4.8 seconds.
constexpr float hold_seconds = 4;
constexpr float slide_distance = 100;

}  // namespace

using namespace engine;

bool TipDialog::init() {
    load("platform/tip.ExportJson");
    get<Text>("title").set_text(_title);
    get<Text>("host_tip_message").set_text(_message);
    close_on("host_tip_ok");
    close_on("host_tip_quit", [] {
        // If the game provides no `exitApp`, the button merely closes the dialog.
        if (const auto exit_app = Host::instance().find(HostHelper::exitApp)) exit_app();
    });
    return true;
}

void NotificationBanner::announce(std::string text) {
    auto* banner = find_on_overlay<NotificationBanner>();
    if (!banner) banner = show_on_overlay<NotificationBanner>();
    if (!banner) return;
    banner->_texts.push_back(std::move(text));
    if (banner->_texts.size() == 1) banner->_show_first();
}

bool NotificationBanner::init() {
    add_child(Layouts::instance().load("platform/banner.ExportJson"));
    set_y(slide_distance);
    return true;
}

void NotificationBanner::_show_first() {
    get<Text>("host_notification").set_text(_texts.front());
    run(act::sequence(act::move_to(slide_seconds, {0, 0}, ease::exponential_out), act::delay(hold_seconds),
                      act::move_to(slide_seconds, {0, slide_distance}, ease::exponential_in), [this] {
                          _texts.pop_front();
                          // The last text takes the banner away, and the next `announce` makes a
                          // new one.
                          _texts.empty() ? remove() : _show_first();
                      }));
}

}  // namespace platform
