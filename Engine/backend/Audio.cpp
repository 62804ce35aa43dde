/*
 * Plays one piece of music and many short effects through SDL_mixer, and carries on without a
 * device if none opens. Requests pass through _prepare, which finds and loads the file, then go to
 * the device if there is one, and are then announced to the observers. Names, volumes and the
 * pause state live in Audio rather than in the device, so they are kept up even in silence.
 */
#include "Engine/backend/Audio.h"

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>

#include "Engine/backend/Sdl.h"
#include "Engine/io/Clock.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace engine {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr int effects_at_once = 24;
constexpr int any_channel = -1;
constexpr int for_ever = -1;
// The same effect started again within this time adds nothing that can be heard apart, only loudness: copies
// that start together sum in step, and three of one hit overflow the mix.
constexpr auto restart_gap = std::chrono::milliseconds(40);

// Maps 0 to 1 onto the mixer's whole-number scale up to 128, so 0.5 becomes 64.
int to_level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// ALSA, SDL's sound library on Linux, writes its own complaints to the terminal: eight lines on a machine
// with no sound card. They go to the debug log instead; the game says once that it runs without sound.
void alsa_complaint(const char* file, int line, const char* function, int error, const char* format, ...) {
    constexpr std::size_t longest = 512;
    std::array<char, longest> text{};
    va_list arguments;
    va_start(arguments, format);
    // Cuts a longer message to fit and still ends it with a zero.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::debug("ALSA ", file, ':', line, " (", function, ") ", text.data(), error ? ": " : "",
               error ? snd_strerror(error) : "");
}

// Holds SDL's audio subsystem and the open mixer together. The order of the members matters: the
// subsystem starts before the mixer is opened, and stops after the destructor has closed it.
class Mixer {
public:
    Mixer() : _open(_audio && Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, stereo, buffer_samples) == 0) {
        if (_open) Mix_AllocateChannels(effects_at_once);
    }
    ~Mixer() {
        if (_open) Mix_CloseAudio();
        Mix_Quit();
    }

    explicit operator bool() const { return _open; }

private:
    sdl::Subsystem _audio{SDL_INIT_AUDIO};
    bool _open;
};

}  // namespace

// The mixer comes first so that it is destroyed last: music and chunks must be freed before the
// mixer closes.
struct Audio::Device {
    Mixer mixer;
    struct Effect {
        sdl::Owned<Mix_Chunk, Mix_FreeChunk> chunk;
        std::optional<Clock::time_point> started;
    };

    sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Effect, std::less<>> effects;

    // The effect must have been loaded, as the lookup is not checked; _prepare sees to that.
    void play(std::string_view name) {
        Effect& effect = effects.find(name)->second;
        const Clock::time_point now = Clock::now();
        // The gap counts from the last start that was played: of requests at 0, 30 and 50 ms, the
        // second is dropped and the third sounds.
        if (effect.started && now - *effect.started < restart_gap) return;
        // The time is noted only if a channel was free, so a request that found none does not hold
        // back the next. The 0 means no repeats after the first playing.
        if (Mix_PlayChannel(any_channel, effect.chunk.get(), 0) != -1) effect.started = now;
    }

    bool load(Kind kind, std::string_view name, const std::filesystem::path& path) {
        if (kind == Kind::music) {
            music.reset(Mix_LoadMUS(path.c_str()));
            return music != nullptr;
        }
        Mix_Chunk* const effect = Mix_LoadWAV(path.c_str());
        if (effect) effects.emplace(name, Effect{.chunk = sdl::Owned<Mix_Chunk, Mix_FreeChunk>(effect)});
        return effect != nullptr;
    }
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

void Audio::open_device() {
    // Closes any earlier device before a new one opens, and forgets the ready effects, whose
    // chunks belonged to it or were not loaded at all.
    end();
    // Before SDL looks for a device, which is when ALSA first speaks.
    snd_lib_error_set_handler(alsa_complaint);
    _device = std::make_unique<Device>();
    if (!_device->mixer) {
        log::info("no sound device, so the game runs without sound: ", SDL_GetError());
        _device.reset();
    }
    // Volumes set while there was no device take effect here.
    _apply_volumes();
}

void Audio::end() {
    stop_music();
    _ready_effects.clear();
    _device.reset();
}

// Makes a file ready to play and tells whether it is. Effects are loaded once and remembered;
// music is loaded anew each time. Without a device it is enough that the file exists, so a missing
// sound is logged even on a silent machine. A failed effect is not remembered, so the next request
// tries and logs again.
bool Audio::_prepare(Kind kind, std::string_view file) {
    if (kind == Kind::effect && _ready_effects.contains(file)) return true;
    const auto path = Files::instance().find(file);
    ++_load_count;
    const bool ready = path && (!_device || _device->load(kind, file, *path));
    if (!ready) log::error(path ? "malformed sound " : "missing sound ", file);
    if (ready && kind == Kind::effect) _ready_effects.emplace(file);
    return ready;
}

void Audio::play_music(std::string_view file, bool loop) {
    // Copied first, because the view may point into _music, which stop_music clears.
    std::string wanted(file);
    stop_music();
    if (!_prepare(Kind::music, wanted)) return;
    _music = std::move(wanted);
    // Here the number counts the playings, so 1 plays the music once.
    if (_device) Mix_PlayMusic(_device->music.get(), loop ? for_ever : 1);
    _announce(Kind::music, _music);
}

void Audio::pause_music() {
    _music_paused = true;
    if (_device) Mix_PauseMusic();
}

void Audio::resume_music() {
    _music_paused = false;
    if (_device) Mix_ResumeMusic();
}

// Freeing the music also halts it. The pause is lifted as well, so that it does not carry over to
// the next piece.
void Audio::stop_music() {
    if (_device) _device->music.reset();
    _music.clear();
    resume_music();
}

// The observers hear of the request even if there is no device or the restart gap dropped it; a
// file that cannot be prepared is not announced.
void Audio::play_effect(std::string_view file) {
    if (!_prepare(Kind::effect, file)) return;
    if (_device) _device->play(file);
    _announce(Kind::effect, file);
}

int Audio::effects_sounding() const {
    return _device ? Mix_Playing(any_channel) : 0;
}

void Audio::set_music_volume(float volume) {
    _music_volume = std::clamp(volume, 0.f, 1.f);
    _apply_volumes();
}

void Audio::set_effects_volume(float volume) {
    _effects_volume = std::clamp(volume, 0.f, 1.f);
    _apply_volumes();
}

// The volumes themselves stay in Audio as numbers from 0 to 1, so without a device nothing is lost
// by returning early.
void Audio::_apply_volumes() const {
    if (!_device) return;
    Mix_VolumeMusic(to_level(_music_volume));
    Mix_Volume(any_channel, to_level(_effects_volume));
}

void Audio::_announce(Kind kind, std::string_view file) const {
    _observers.offer([&](const Observer& observer) {
        observer(kind, file);
        return false;
    });
}

}  // namespace engine
