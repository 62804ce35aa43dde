// One piece of music and any number of effects. Until a device is open, or without one, all of it works
// silently.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Engine/scene/ListenerList.h"

namespace engine {

class Audio {
public:
    enum class Kind { music, effect };
    using Observer = std::function<void(Kind kind, std::string_view file)>;

    static Audio& instance();

    void open_device();
    // Stops all sound and gives the device back.
    void end();

    // Replaces the music that is playing. A file that is missing or malformed is logged.
    void play_music(std::string_view file, bool loop = true);
    void pause_music();
    void resume_music();
    void stop_music();
    // The music last started; empty once it has been stopped.
    const std::string& music() const { return _music; }
    bool is_music_paused() const { return _music_paused; }

    // An effect started again within a few milliseconds of itself is not mixed twice.
    void play_effect(std::string_view file);
    // How many effects the device is mixing; none without a device.
    int effects_sounding() const;
    // Decodes an effect now, so that the frame that first plays it need not.
    void preload_effect(std::string_view file) { _prepare(Kind::effect, file); }
    // How many sound files have been opened, for checks that a frame loads nothing. Music counts as it
    // starts, though it is read as it plays.
    std::size_t load_count() const { return _load_count; }

    // From 0 to 1.
    float music_volume() const { return _music_volume; }
    void set_music_volume(float volume);
    float effects_volume() const { return _effects_volume; }
    void set_effects_volume(float volume);

    // Hears of every sound that is started, whatever the volume.
    Subscription observe(Observer observer) { return _observers.add(0, std::move(observer)); }

private:
    struct Device;

    Audio();
    ~Audio();

    bool _prepare(Kind kind, std::string_view file);
    void _apply_volumes() const;
    void _announce(Kind kind, std::string_view file) const;

    std::unique_ptr<Device> _device;
    ListenerList<Observer> _observers;
    std::set<std::string, std::less<>> _ready_effects;  // playing these asks nothing of the disk
    std::string _music;
    bool _music_paused = false;
    float _music_volume = 1;
    float _effects_volume = 1;
    std::size_t _load_count = 0;
};

}  // namespace engine
