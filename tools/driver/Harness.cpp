/*
 * Steps the game through frames on a simulated clock and plays the part of the player's finger and
 * keyboard. Waits become counts of calls to frame(), and the input methods send their events to
 * the director and then run a frame, so that the game has reacted before the caller looks. Nodes
 * are looked up afresh by path at each call. Failed expectations go through fail(), which tells
 * onFailure() first and then throws.
 */
#include "tools/driver/Harness.h"

#include <cstdlib>
#include <ctime>

#include "Classes/data/Probability.h"
#include "Classes/ui/kit/UrgentDialog.h"
#include "Engine/backend/Audio.h"
#include "Engine/backend/ImageCodec.h"
#include "Engine/backend/Window.h"
#include "Engine/io/Clock.h"
#include "Engine/io/Files.h"
#include "Engine/widgets/Button.h"
#include "Platform/update/ResourceUpdater.h"
#include "tools/driver/Stage.h"

namespace driver {
namespace {

using namespace engine;

constexpr unsigned default_seed = 9;
constexpr int drag_frames = 12;
constexpr float drag_rest_seconds = 0.25f;

long frames_in(float seconds) {
    constexpr double rounding_error = 1e-3;
    // The product can land a hair above a whole number, and rounding up would then add a frame. At
    // 60 frames per second 0.1f gives about 6.00000009, which would become 7; less the margin it
    // becomes 6. Zero seconds give no frame.
    return std::lround(std::ceil(static_cast<double>(seconds) * frames_per_second - rounding_error));
}

bool is_at_or_below(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && is_at_or_below(*node.parent(), ancestor));
}

// A part of the target may take its touch. So may the button or cell that an untouchable target, such as a
// caption, is part of, but not the screen's ground.
bool takes_touch_for(const Node& holder, const Node& target) {
    if (is_at_or_below(holder, target)) return true;
    // A caption's touch may be held by the button around it. An ancestor that covers the design
    // size in both directions is ground, so a touch that ends there has missed. A target that is
    // touchable or a button itself gets no such leave: an ancestor holding its touch is a failure.
    const Size size = holder.size();
    const bool is_ground = size.width >= design_size.width && size.height >= design_size.height;
    const bool is_control = target.is_touchable() || dynamic_cast<const Button*>(&target);
    return !is_control && !is_ground && is_at_or_below(target, holder);
}

// Such a dialog hears touches through a listener, so that no node holds them.
bool is_in_urgent_dialog(const Node& node) {
    return dynamic_cast<const UrgentDialog*>(&node) || (node.parent() && is_in_urgent_dialog(*node.parent()));
}

}  // namespace

Harness::Harness(const std::filesystem::path& profile, WallTime start)
    : _sound_observer(Audio::instance().observe(
          [this](Audio::Kind, std::string_view file) { _sounds.emplace_back(file); })) {
    // The clock and the folder are set before the launch, so that the launch already runs with
    // both. The seeds come after it, so that numbers drawn while launching do not shift the later
    // sequence.
    set_wall_time(start);
    Files::instance().set_writable_path(profile);
    if (!_application.onLaunch()) throw DriveError("the game did not launch");
    seed_randomness(default_seed);
}

Harness::~Harness() {
    // This runs before the members are destroyed, so the application and the sound observer still
    // exist while the director shuts down.
    _director.shut_down();
}

void Harness::fail(const std::string& message, Place place) {
    onFailure(message, place);
    throw DriveError(message);
}

// ---- Time and chance

void Harness::frame() {
    platform::ResourceUpdater::await_workers();
    _frame_hooks.offer([](const auto& hook) {
        hook();
        return false;
    });
    // The hooks have run by now, so they saw the time of the frame before. The director gets a
    // fixed step, however long the frame really takes.
    Clock::advance(frame_interval);
    _application.onWake();
    _director.run_frame(1.f / frames_per_second);
}

void Harness::wait(float seconds) {
    for (long left = frames_in(seconds); left > 0; --left) frame();
}

void Harness::until(const Path& path) {
    until(
        path.text, [&] { return shows(path); }, path.place);
}

void Harness::until_gone(const Path& path) {
    until(
        path.text + " to go", [&] { return !shows(path); }, path.place);
}

void Harness::until(std::string_view what, const std::function<bool()>& holds, Place place) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. The patience is counted in simulated seconds.
    for (long left = frames_in(patience_seconds); !holds(); --left) {
        if (left == 0) fail(concat("waited ", patience_seconds, " s in vain for ", what), place);
        frame();
    }
}

void Harness::skip(std::chrono::seconds span) {
    // The whole span passes at once with no frames in between, and the director still gets the
    // step of a single frame.
    Clock::advance(span);
    frame();
}

void Harness::set_wall_time(WallTime time) {
    Clock::take_over(time);
}

void Harness::set_time_zone(const std::string& zone) {
    // The zone belongs to the process, so it stays set after this harness is gone. tzset() makes
    // the C library read the variable again.
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

void Harness::seed_randomness(unsigned seed) {
    // All three generators get the seed; leaving one out would let its draws depend on what ran
    // before.
    Probability::gen.seed(seed);
    Probability::gen1.seed(seed);
    srand48(seed);
}

Subscription Harness::before_each_frame(std::function<void()> hook) {
    return _frame_hooks.add(0, std::move(hook));
}

// ---- Input

void Harness::tap(const Path& path) {
    // Keeps the target alive: the press may make the game drop it, and it is still asked about
    // afterwards.
    const auto target = _find(path).shared_from_this();
    const Vec2 point = target->world_box().center();
    if (!target->can_take_input()) fail(path.text + " is disabled", path.place);
    // A node without a size is spared the hit test, and only its centre has to lie within the
    // design area.
    const bool is_clipped = !Rect{{}, target->size()}.is_empty() && !target->hit_test(point);
    if (is_clipped || !Rect{{}, design_size}.contains(point)) fail(path.text + " is out of view", path.place);

    TouchDispatcher& touches = _director.touches();
    touches.begin(point);
    // A target may also act on the press itself, and be gone by now.
    if (const Node* holder = touches.holder();
        target->is_on_stage() &&
        !(holder ? takes_touch_for(*holder, *target) : is_in_urgent_dialog(*target))) {
        const std::string taker = holder ? path_of(*holder) : "a listener or to nobody";
        // The press is called off before failing, so that no touch stays open for later calls.
        touches.cancel();
        fail(concat("the touch for ", path.text, " goes to ", taker), path.place);
    }
    touches.end(point);
    frame();
}

void Harness::tap_at(Vec2 point) {
    // Nothing checks who takes this touch, since a bare point names no target to compare with.
    _director.touches().begin(point);
    _director.touches().end(point);
    frame();
}

void Harness::drag(Vec2 from, Vec2 to) {
    TouchDispatcher& touches = _director.touches();
    touches.begin(from);
    for (int step = 1; step <= drag_frames; ++step) {
        frame();
        // Step 3 of 12 is a quarter of the way and step 12 reaches `to`, where the finger then
        // lifts. The frame before each move lets game time pass between them.
        touches.move(lerp(from, to, static_cast<float>(step) / drag_frames));
    }
    wait(drag_rest_seconds);
    touches.end(to);
    frame();
}

TextSink& Harness::_focused_field(Place place) {
    TextSink* const field = _director.keyboard().focus();
    // fail() does not return, so the pointer is not null below.
    if (!field) fail("no field has the focus", place);
    return *field;
}

void Harness::type(std::string_view text, Place place) {
    _focused_field(place).insert_text(text);
    frame();
}

void Harness::press(EditKey key, Place place) {
    _focused_field(place).press(key);
    frame();
}

void Harness::back() {
    _director.keyboard().release(back_key);
    frame();
}

// ---- What the player sees and hears

Node& Harness::_find(const Path& path) {
    const auto found = nodes_at(path.text);
    if (found.empty()) fail("nothing visible at " + path.text, path.place);
    // Of several matches the first counts, in the order in which nodes_at() finds them.
    return *found.front();
}

bool Harness::shows(const Path& path) const {
    return count(path) > 0;
}

std::size_t Harness::count(const Path& path) const {
    return nodes_at(path.text).size();
}

std::string Harness::text(const Path& path) {
    return node<Widget>(path).shown_text();
}

std::string Harness::picture(const Path& path) {
    return node<Widget>(path).shown_picture();
}

std::vector<std::string> Harness::texts(const Path& path) {
    return texts_below(_find(path));
}

Window& Harness::window() {
    if (!_window) _window = std::make_unique<Window>(Window::Offscreen{});
    return *_window;
}

Bitmap Harness::pixels(Size size) {
    // Fractions of a pixel are cut off: 640.9 becomes 640.
    return window().capture_frame(static_cast<int>(size.width), static_cast<int>(size.height));
}

void Harness::save_shot(const std::filesystem::path& file, Size window, Place place) {
    if (!save_png(pixels(window), file)) fail("cannot write " + file.string(), place);
}

}  // namespace driver
