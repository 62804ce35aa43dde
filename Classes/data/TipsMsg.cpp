/*
 * Shows two kinds of bubble on a host node: notices, which appear at once, and gains, which queue
 * up and start half a second apart. tip_animation starts the front gain and sets a named timer on
 * the host that calls it again, and _pausing is true while that timer is awaited. Without a host a
 * notice is dropped, but a gain waits in the queue for set_host_layer.
 */
#include "Classes/data/TipsMsg.h"

#include "Classes/data/Localization.h"
#include "Classes/data/Parse.h"
#include "Engine/actions/Actions.h"
#include "Engine/widgets/Image.h"
#include "Engine/widgets/Text.h"

using namespace engine;

namespace {

constexpr int notice_z = 9999;
constexpr int gain_z = 1000;
constexpr float notice_text_y = 70;
constexpr float seconds_between_gains = 0.5f;
constexpr const char* gain_timer = "TipsMsg.next_gain";

Image& add_bubble(Node& host, std::string_view picture, int z) {
    Image& bubble = host.add<Image>(picture);
    // Cascading opacity makes the label fade together with its picture.
    bubble.set_position(screen_center).set_z(z).set_cascade_opacity(true);
    return bubble;
}

void add_label(Image& bubble, std::string text, TextStyle style, Vec2 position) {
    bubble.add<Text>(std::move(text), std::move(style)).set_position(position);
}

}  // namespace

TipsMsg* TipsMsg::instance() {
    static TipsMsg tips;
    return &tips;
}

void TipsMsg::set_host_layer(Node& host) {
    // The old host may go on running for a while, and must not hurry the queue along.
    if (host_layer) host_layer->cancel_timer(gain_timer);
    host_layer = host;
    // Left true after the timer was cancelled, this would keep show_add from starting any gain.
    _pausing = false;
    // A timer waits until the host is on stage, where its pictures are loaded and the gain can be seen.
    if (!_queue.empty()) _pause_gains(0);
}

void TipsMsg::show(int key, const std::string& arg) {
    if (!host_layer) return;
    Image& bubble = add_bubble(*host_layer, "tishi3.png", notice_z);
    add_label(bubble, fill_in(Localization::instance()->error_des(key), arg),
              {.font = "fonts/jingdianheiti.ttf", .size = 20}, {bubble.center().x, notice_text_y});
    bubble.run(act::sequence(act::delay(3), act::fade_out(0.5f), act::remove_self()));
}

void TipsMsg::show_add(std::string text, int n) {
    _queue.emplace_back(std::move(text), n);
    if (!_pausing) tip_animation();
}

void TipsMsg::tip_animation() {
    _pausing = false;
    if (_queue.empty() || !host_layer) return;
    const auto [name, amount] = std::move(_queue.front());
    _queue.pop_front();

    float_gain(*host_layer, name, amount);
    // Set even when the queue is now empty, so a gain added shortly after still keeps its
    // distance.
    _pause_gains(seconds_between_gains);
}

void TipsMsg::float_gain(Node& host, const std::string& name, int amount, float delay) {
    Image& bubble = add_bubble(host, "tishi1.png", gain_z);
    add_label(bubble, Localization::instance()->gain_des(name, amount),
              {.font = "fonts/HZGB.TTF", .size = 30}, bubble.center());
    // A delayed gain stays hidden until act::show, or its tiny bubble would be seen waiting.
    bubble.set_scale(0.1f).set_visible(delay == 0);
    bubble.run(
        act::sequence(act::delay(delay), act::show(), act::scale_to(0.1f, 1.1f), act::scale_to(0.1f, 1)));
    // Runs beside the scaling and starts when the first 0.1 seconds of growth end.
    bubble.run(act::sequence(act::delay(delay + 0.1f),
                             act::together(act::move_by(2, {0, 300}), act::fade_out(2)), act::remove_self()));
}

void TipsMsg::_pause_gains(float seconds) {
    _pausing = true;
    host_layer->after(gain_timer, seconds, [this] { tip_animation(); });
}
