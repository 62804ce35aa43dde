// Plays the real client as a player would, on a clock of its own. Nothing sleeps, and nothing is drawn until
// a picture is asked for. The game's singletons allow one harness in a process.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#endif

#include "Classes/app/GameApplication.h"
#include "Engine/scene/Director.h"
#include "Platform/CallRecord.h"

namespace engine {
class Window;
}

namespace driver {

#ifdef __cpp_lib_source_location
using SourcePlace = std::source_location;
#else
// The part of std::source_location that the harness uses, for clang 14: its standard library's needs a
// builtin that this clang lacks.
class SourcePlace {
public:
    static constexpr SourcePlace current(const char* file = __builtin_FILE(),
                                         unsigned line = __builtin_LINE()) noexcept {
        SourcePlace place;
        place._file = file;
        place._line = line;
        return place;
    }
    constexpr const char* file_name() const noexcept { return _file; }
    constexpr unsigned line() const noexcept { return _line; }

private:
    const char* _file = "";
    unsigned _line = 0;
};
#endif

class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path to a node (see Stage.h), which remembers the line that wrote it.
struct Path {
    using Place = SourcePlace;

    Path(std::string text, Place place = Place::current()) : text(std::move(text)), place(place) {}
    Path(const char* text, Place place = Place::current()) : text(text), place(place) {}

    std::string text;
    Place place;
};

class Harness {
public:
    using Place = SourcePlace;
    using WallTime = std::chrono::system_clock::time_point;

    static constexpr float patience_seconds = 120;
    // A Wednesday morning, far from any change of day or week.
    static constexpr WallTime default_start =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) + std::chrono::hours(10);

    // Launches the game with `profile` as its writable folder. The splash enters with the first frame.
    explicit Harness(const std::filesystem::path& profile, WallTime start = default_start);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    // ---- Time and chance

    void frame();
    void wait(float seconds);
    // Runs frames until the node is there, is gone, or the condition holds; fails after patience_seconds.
    void until(const Path& path);
    void until_gone(const Path& path);
    void until(std::string_view what, const std::function<bool()>& holds, Place place = Place::current());
    // Moves the clocks on as if the machine had slept, then runs one frame.
    void skip(std::chrono::seconds span);
    void set_wall_time(WallTime time);
    // A name such as "Asia/Shanghai".
    void set_time_zone(const std::string& zone);
    void seed_randomness(unsigned seed);
    // The hook runs before every frame: the place to let a server catch up.
    engine::Subscription before_each_frame(std::function<void()> hook);

    // ---- Input. Each of these ends with a frame.

    // Fails if something else would take the touch.
    void tap(const Path& path);
    void tap_at(engine::Vec2 point);
    // The finger rests before it lifts, so that nothing glides on.
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Into the field that has the focus.
    void type(std::string_view text, Place place = Place::current());
    void press(engine::EditKey key, Place place = Place::current());
    void back();
    void minimise() { _application.onBackground(); }
    void restore() { _application.onForeground(); }

    // ---- What the player sees and hears

    bool shows(const Path& path) const;
    std::size_t count(const Path& path) const;
    template <class T = engine::Node>
    T& node(const Path& path) {
        auto* const found = dynamic_cast<T*>(&_find(path));
        if (!found) fail(path.text + " is no " + engine::class_name(typeid(T)), path.place);
        return *found;
    }
    engine::Vec2 center_of(const Path& path) { return _find(path).world_box().center(); }
    std::string text(const Path& path);
    std::string picture(const Path& path);
    // Every visible text at and below the node.
    std::vector<std::string> texts(const Path& path);

    // The files of the music and effects started since the last call.
    std::vector<std::string> take_sounds() { return std::exchange(_sounds, {}); }
    // The calls of the host and the channel SDK since then that start with `prefix`.
    std::vector<std::string> take_host_calls(std::string_view prefix = {}) {
        return _host_calls.take(prefix);
    }

    // Out of sight, opened when first asked for.
    engine::Window& window();
    // The frame as a window of that many pixels would show it.
    engine::Bitmap pixels(engine::Size window = engine::design_size);
    void save_shot(const std::filesystem::path& file, engine::Size window = engine::design_size,
                   Place place = Place::current());

protected:
    // Hears of a failure before it is thrown as a DriveError.
    virtual void onFailure(const std::string& /*message*/, Place /*place*/) {}
    [[noreturn]] void fail(const std::string& message, Place place);

private:
    engine::Node& _find(const Path& path);
    engine::TextSink& _focused_field(Place place);

    engine::Director& _director = engine::Director::instance();
    std::unique_ptr<engine::Window> _window;
    platform::CallRecord _host_calls;
    std::vector<std::string> _sounds;
    engine::Subscription _sound_observer;
    engine::ListenerList<std::function<void()>> _frame_hooks;
    GameApplication _application;
};

}  // namespace driver
