/*
 * Plays small WAV files made in memory through the one shared Audio, under SDL drivers chosen by
 * environment variable, so that no real sound card is needed. Each test sets the driver, opens the
 * device, plays, and calls end() to leave the shared object ready for the next. Results are read
 * from an observer, the count of effects sounding and the log.
 */
#include "Engine/backend/Audio.h"

#include <gmock/gmock.h>

#include "Engine/io/Clock.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"
#include "tests/support/LogWatch.h"
#include "tools/support/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// Four samples of silence: 8 kHz, mono, 8 bits.
constexpr auto wave =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
    "data\4\0\0\0\x80\x80\x80\x80"sv;

// The parameter is SDL's audio driver: one that works, and one that does not exist.
class AudioTest : public testing::TestWithParam<std::string> {};

TEST_P(AudioTest, PlaysWhatIsThereAndLogsWhatIsNot) {
    LogWatch log;
    const TempFolder folder;
    folder.write("tone.wav", wave);
    folder.write("noise.ogg", "no sound at all");
    Files::instance().add_search_path(folder.path());
    // SDL reads this when its audio starts, so it has to be set before open_device().
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
    Audio& audio = Audio::instance();
    audio.open_device();
    std::vector<Audio::Kind> heard;
    const auto observer = audio.observe([&](Audio::Kind kind, std::string_view) { heard.push_back(kind); });

    // Paused first, so that the check of is_music_paused() below shows that new music lifts the
    // pause.
    audio.pause_music();
    audio.play_music("tone.wav");
    audio.play_effect("tone.wav");
    audio.play_effect("absent.ogg");
    // Either driver gives this list: the observer is told even without a device, but not of the
    // absent file.
    EXPECT_THAT(heard, testing::ElementsAre(Audio::Kind::music, Audio::Kind::effect));
    EXPECT_FALSE(audio.is_music_paused());
    EXPECT_TRUE(log.take("missing sound absent.ogg"));

    audio.preload_effect("noise.ogg");
    // The malformed content is reported only where a device is open.
    EXPECT_EQ(log.take("malformed sound noise.ogg"), GetParam() == "dummy");
    audio.end();
    EXPECT_EQ(audio.music(), "");
}

// One that sounds for long enough to overlap: a second of silence at 8 kHz.
std::string long_wave() {
    // Sizes are little-endian: 0x1f40 is the 8000 bytes of data, 0x1f64 is 8036, those plus the 36
    // header bytes that follow the RIFF size. The sv keeps the zeros, at which a plain literal
    // would end.
    std::string wave(
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"sv);
    return wave.append(8000, '\x80');
}

TEST(AudioMix, AnEffectStartedAgainAtOnceIsNotStackedOnItself) {
    const TempFolder folder;
    folder.write("hit.wav", long_wave());
    folder.write("cry.wav", long_wave());
    Files::instance().add_search_path(folder.path());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Clock::take_over(std::chrono::system_clock::now());
    Audio& audio = Audio::instance();
    audio.open_device();
    for (int target = 0; target < 3; ++target) audio.play_effect("hit.wav");
    audio.play_effect("cry.wav");
    // Three hits at one moment count once, and the cry is a sound of its own.
    EXPECT_EQ(audio.effects_sounding(), 2);
    Clock::advance(std::chrono::milliseconds(60));
    audio.play_effect("hit.wav");
    // 60 ms on, a new hit does stack: 2 + 1 = 3, the first still having most of its second to run.
    EXPECT_EQ(audio.effects_sounding(), 3);
    audio.end();
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Values("dummy", "absent"));

TEST(AudioDevice, WithoutOneTheGameSaysSoOnceAndTheSoundLibraryKeepsOffTheTerminal) {
    const TempFolder folder;
    // A configuration that knows no device, as on a machine without a sound card.
    folder.write("asound.conf", "# nothing\n");
    setenv("ALSA_CONFIG_PATH", (folder.path() / "asound.conf").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::vector<std::string> said, verbose;
    const auto sink = log::add_sink(log::Level::debug, [&](log::Level level, std::string_view line) {
        (level == log::Level::debug ? verbose : said).emplace_back(line);
    });

    // ALSA prints its errors to stderr by default; the capture shows that they go to the log
    // instead, at debug level.
    testing::internal::CaptureStderr();
    Audio::instance().open_device();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Audio::instance().end();
    EXPECT_THAT(said,
                testing::ElementsAre(testing::StartsWith("no sound device, so the game runs without sound")));
    EXPECT_THAT(verbose, testing::Contains(testing::HasSubstr("Unknown PCM default")));
}

}  // namespace
}  // namespace engine
