#include <benchmark/benchmark.h>

#include <ctime>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <span>

#include "Classes/model/Player.h"
#include "Engine/backend/Application.h"
#include "Engine/backend/Audio.h"
#include "Engine/backend/Window.h"
#include "Engine/io/Files.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/text/GlyphAtlas.h"
#include "tools/bench/BareReplay.h"
#include "tools/bench/BenchScene.h"
#include "tools/bench/Memory.h"
#include "tools/driver/Battles.h"
#include "tools/driver/Harness.h"
#include "tools/driver/PrivateSandbox.h"
#include "tools/driver/Screens.h"
#include "tools/driver/SignIn.h"
#include "tools/support/TempFolder.h"

namespace bench {
namespace {

using namespace engine;

constexpr int warm_up_frames = 3;
constexpr int design_width = static_cast<int>(design_size.width);
constexpr int design_height = static_cast<int>(design_size.height);
constexpr double frame_ms = 1000.0 / 60;

// Resident memory at the hub, above that of a bare SDL window: after signing in, and once every screen has
// been open.
constexpr double most_mib_above_bare_window = 100;
constexpr double most_mib_above_bare_window_after_screens = 254;
// Between the hub after the first and after the last of these battles.
constexpr int settling_battles = 10;
constexpr int battles = 200;
constexpr double most_growth_percent = 2;
// Memory does not care how fast a battle goes, nor whether each of its frames is shown: the pictures are
// uploaded as they load.
constexpr float battle_time_scale = 8;
constexpr int frames_per_drawing = 120;
// The hub's frames timed after each change of density, a sixth of a second.
constexpr int frames_after_a_change = 10;

void print_help() {
    std::cout
        << "Usage: ninefold-bench [OPTION...]\n\n"
           "Times whole frames of sample scenes, drawn offscreen, beside a bare SDL replay of the same\n"
           "triangles; the opening of every screen once it has been opened before, and of screens with\n"
           "little and with much to show; and resident memory at the hub and over many battles. The exit\n"
           "status is not zero if one exceeds its budget. The options are those of Google Benchmark, and:\n\n"
           "  --counted-only  judge only the budgets that do not depend on the machine: glyphs made, files\n"
           "                  read, and the growth of memory\n\n";
    benchmark::PrintDefaultHelp();
}

double percentile(std::vector<double> values, int percent) {
    const auto place = values.begin() + std::ssize(values) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

// A frame's own work in its three parts, in milliseconds of processor time.
struct OwnWork {
    double update = 0;
    double list = 0;
    double comparison = 0;

    double total() const { return update + list + comparison; }
};

// The mean of each part over the frames given.
OwnWork mean(std::span<const OwnWork> frames) {
    OwnWork sum;
    for (const OwnWork& frame : frames) {
        sum.update += frame.update;
        sum.list += frame.list;
        sum.comparison += frame.comparison;
    }
    const double count = static_cast<double>(std::max<std::size_t>(1, frames.size()));
    return {sum.update / count, sum.list / count, sum.comparison / count};
}

// Unlike real time, it stands still while the machine runs something else.
double thread_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

// Of every thread: the software rasteriser draws on several.
double process_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

// Screens that a player may leave open for long with nothing going on, and the share of one core that the
// game may take there, where it has a budget of its own.
struct AtRest {
    std::string screen;  // none for the hub
    std::optional<double> most_percent;
};
const std::vector<AtRest> screens_at_rest = {{"LoginUI", {}}, {"", {}}, {"BagLayer", 3}};
constexpr float settling_seconds = 2;

// Files and sounds.
std::size_t files_read() {
    return Files::instance().read_count() + Audio::instance().load_count();
}

class Bench {
public:
    explicit Bench(bool counted_only) : _counted_only(counted_only) {}

    void measure(const BenchScene& subject, benchmark::State& state) {
        _show(subject);
        for (int frame = 0; frame < warm_up_frames; ++frame) _time_frame();
        _own_work.clear();

        const std::size_t glyphs_before = GlyphAtlas::instance().rasterised_count();
        const std::size_t reads_before = files_read();
        std::vector<double> ratios;
        while (state.KeepRunning()) {
            const double seconds = _time_frame();
            state.SetIterationTime(seconds);
            if (!_counted_only) ratios.push_back(seconds / _time_bare_replay());
        }
        // Other work on the machine disturbs single frames, but hardly the median.
        Result& result = _results[&subject] = {
            ratios.empty() ? 0 : percentile(std::move(ratios), 50), _own_work_p99(),
            GlyphAtlas::instance().rasterised_count() - glyphs_before, files_read() - reads_before};
        // Where the slowest frames' time goes, beside the average frame's: they are the busiest.
        const OwnWork average = mean(_own_work);
        std::ranges::sort(_own_work, std::greater{}, &OwnWork::total);
        const OwnWork slowest =
            mean(std::span(_own_work).first(std::max<std::size_t>(1, _own_work.size() / 50)));
        state.counters = {{"times_bare", result.times_bare},
                          {"own_work_ms_p99", result.own_work_ms},
                          {"update_ms", average.update},
                          {"list_ms", average.list},
                          {"comparison_ms", average.comparison},
                          {"slowest_update_ms", slowest.update},
                          {"slowest_list_ms", slowest.list},
                          {"slowest_comparison_ms", slowest.comparison},
                          {"batches", static_cast<double>(_list.batches().size())},
                          {"glyphs_made", static_cast<double>(result.glyphs_made)},
                          {"files_read", static_cast<double>(result.files_read)}};
    }

    void measure(const BenchOpening& subject, benchmark::State& state) {
        using enum BenchOpening::Load;
        const auto scene = make<Scene>();
        Director::instance().replace_scene(scene);
        // The game has its layouts and sheets loaded before a screen opens.
        _opening_ms(subject, heavy, *scene);

        std::vector<double> light_ms;
        std::vector<double> heavy_ms;
        while (state.KeepRunning()) {
            light_ms.push_back(_opening_ms(subject, light, *scene));
            heavy_ms.push_back(_opening_ms(subject, heavy, *scene));
            state.SetIterationTime(heavy_ms.back() / 1e3);
        }
        const double milliseconds = percentile(std::move(heavy_ms), 50);
        const double times_light = milliseconds / percentile(std::move(light_ms), 50);
        state.counters = {{"times_light", times_light}};
        _slow_openings[&subject] = !_counted_only && (times_light > subject.most_times_light ||
                                                      milliseconds > BenchOpening::frame_ms);
    }

    // Opens the screen twice from a fresh hub, and times the longest frame of the second opening, from the
    // first touch until the screen is ready, its update and draw list in processor time.
    void measure(const driver::Sample& screen, benchmark::State& state) {
        _sign_in_once();

        // The frame that took longest, and what it made and read.
        Result longest{};
        Result last{};
        bool loading = false;
        bool was_loading = false;
        bool timed = false;
        const auto take_stock = [&] {
            last = {0, thread_milliseconds(), GlyphAtlas::instance().rasterised_count(), files_read()};
            was_loading =
                std::exchange(loading, _game.shows("ToFightUILoading") || _game.shows("ToMainUILoading"));
        };
        // Every frame is drawn, as in the game: what a screen makes as it is first drawn stays for the next
        // opening.
        const Subscription timing = _game.before_each_frame([&] {
            _list.begin({{}, design_size});
            Director::instance().draw(_list);
            if (!timed) return;
            const Result before = last;
            take_stock();
            // A frame that begins and ends on a loading screen is loading, which the screens are allowed
            // before they open.
            if (!(was_loading && loading) && last.own_work_ms - before.own_work_ms > longest.own_work_ms) {
                longest = {0, last.own_work_ms - before.own_work_ms, last.glyphs_made - before.glyphs_made,
                           last.files_read - before.files_read};
            }
        });
        driver::open_sample(_game, screen.name);
        driver::return_to_hub(_game);
        _game.wait(1);
        timed = true;
        for (auto _ : state) {
            take_stock();
            screen.open(_game);
            _game.until(screen.name);
            _game.wait(screen.seconds_to_ready);
            state.SetIterationTime(longest.own_work_ms / 1e3);
        }
        state.counters = {{"longest_frame_ms", longest.own_work_ms},
                          {"its_glyphs_made", static_cast<double>(longest.glyphs_made)},
                          {"its_files_read", static_cast<double>(longest.files_read)}};
        if (!_counted_only && longest.own_work_ms > frame_ms) {
            _over("opening " + screen.name,
                  concat("a frame of ", longest.own_work_ms, " ms that made ", longest.glyphs_made,
                         " glyphs and read ", longest.files_read, " files"),
                  "one frame");
        }
    }

    // The processor time of a second's frames, all shown as the game shows them, in percent of one core.
    void measure(const AtRest& subject, benchmark::State& state) {
        _sign_in_once();
        subject.screen.empty() ? driver::return_to_hub(_game) : driver::open_sample(_game, subject.screen);
        for (long frame = 0; frame < std::lround(settling_seconds * frames_per_second); ++frame)
            _time_frame();
        _own_work.clear();
        std::vector<double> percents;
        for (auto _ : state) {
            const double start = process_milliseconds();
            for (int frame = 0; frame < frames_per_second; ++frame) _time_frame();
            // A second's frames in a second of time: each millisecond is a tenth of a percent.
            percents.push_back((process_milliseconds() - start) / 10);
            state.SetIterationTime(1);
        }
        const double percent = percentile(std::move(percents), 50);
        state.counters = {{"percent_of_a_core", percent}, {"own_work_ms_p99", _own_work_p99()}};
        if (!_counted_only && subject.most_percent && percent > *subject.most_percent) {
            _over(concat("at rest on ", subject.screen), concat(percent, "% of a core"),
                  concat(*subject.most_percent, "%"));
        }
    }

    void measure_hub_memory(benchmark::State& state, const std::string& what, double most_mib) {
        const double bare_mib = bare_window_mib();
        _sign_in_once();
        driver::return_to_hub(_game);
        for (auto _ : state) {
            const double seconds = _time_frame();
            state.SetIterationTime(seconds);
        }
        const double above_mib = resident_mib() - bare_mib;
        state.counters = {{"bare_window_mib", bare_mib}, {"above_bare_mib", above_mib}};
        if (!_counted_only && above_mib > most_mib) {
            _over(what, concat(above_mib, " MiB above a bare window"), concat(most_mib, " MiB"));
        }
    }

    // At the hub: the pictures replaced as the window crosses to two pixels a point and back, the hub drawn
    // in every frame as a window draws it, in real time, beside the hub's frames before. The first frame of a
    // change bears the change itself; the two ways differ in what bounds them, and their frames are given
    // apart too. What a change leaves to be done aside as it ends may hold up the frames after it, the
    // longest of which is given too. The memory is the resident growth once the changes are over; the same
    // change made at once, in one frame as before, is timed last.
    void measure_density_switch(benchmark::State& state) {
        _sign_in_once();
        driver::return_to_hub(_game);
        PictureCache& pictures = PictureCache::instance();
        std::vector<double> hub_ms;
        for (int frame = 0; frame < frames_per_second; ++frame) hub_ms.push_back(1e3 * _time_frame());
        const double resident_before = resident_mib();
        std::vector<double> switch_ms, frames;
        std::map<int, std::vector<double>> frames_to;  // by the density changed to
        double longest_ms = 0, longest_after_ms = 0;
        for (auto _ : state) {
            double both_seconds = 0;
            for (const int density : {high_density, low_density}) {
                const auto start = std::chrono::steady_clock::now();
                auto frame_start = start;
                pictures.change_density(density);
                int frame = 0;
                for (; frame == 0 || pictures.replacing(); ++frame) {
                    _time([&] {
                        pictures.replace_ready(PictureCache::replacing_per_frame);
                        _time_frame();
                    });
                    const auto now = std::chrono::steady_clock::now();
                    longest_ms =
                        std::max(longest_ms, 1e3 * std::chrono::duration<double>(now - frame_start).count());
                    frame_start = now;
                }
                const double seconds = std::chrono::duration<double>(frame_start - start).count();
                switch_ms.push_back(1e3 * seconds);
                frames.push_back(frame);
                frames_to[density].push_back(frame);
                both_seconds += seconds;
                for (int after = 0; after < frames_after_a_change; ++after) {
                    longest_after_ms = std::max(longest_after_ms,
                                                1e3 * _time([&] {
                                                    pictures.replace_ready(PictureCache::replacing_per_frame);
                                                    _time_frame();
                                                }));
                }
            }
            state.SetIterationTime(both_seconds);
        }
        const double growth_mib = resident_mib() - resident_before;
        // The same change made at once, in one frame, for comparison.
        const double at_once_ms = 1e3 * _time([&] { pictures.set_density(high_density); });
        pictures.set_density(low_density);
        state.counters = {{"switch_ms", percentile(std::move(switch_ms), 50)},
                          {"at_once_ms", at_once_ms},
                          {"frames", percentile(std::move(frames), 50)},
                          {"frames_to_two", percentile(std::move(frames_to[high_density]), 50)},
                          {"frames_to_one", percentile(std::move(frames_to[low_density]), 50)},
                          {"longest_frame_ms", longest_ms},
                          {"after_longest_frame_ms", longest_after_ms},
                          {"hub_frame_ms", percentile(hub_ms, 50)},
                          {"hub_longest_frame_ms", std::ranges::max(hub_ms)},
                          {"resident_growth_mib", growth_mib}};
    }

    // From the hub into each battle, through to its result and back.
    void measure_memory_growth(benchmark::State& state) {
        _sign_in_once();
        driver::return_to_hub(_game);
        const std::vector<FightRecord> records = driver::busy_battles(Player::instance()->id);
        std::vector<double> mib;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            _play_battle(records[mib.size() % records.size()]);
            mib.push_back(resident_mib());
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (std::ssize(mib) < battles) throw std::logic_error("too few battles for their memory");
        // What is left of a battle just ended sometimes still shows, and the median of ten sets it aside.
        const auto median_of_ten_to = [&mib](int battle) {
            return percentile({mib.begin() + battle - 10, mib.begin() + battle}, 50);
        };
        const double settled_mib = median_of_ten_to(settling_battles);
        const double last_mib = median_of_ten_to(battles);
        const double growth_percent = 100 * (last_mib / settled_mib - 1);
        state.counters = {{"after_10th_mib", settled_mib},
                          {"after_200th_mib", last_mib},
                          {"growth_percent", growth_percent}};
        if (growth_percent >= most_growth_percent) {
            _over("memory over battles", concat(growth_percent, "% more after the 200th than after the 10th"),
                  concat("under ", most_growth_percent, "%"));
        }
    }

    // Judges the last and longest run of each scene.
    bool report_budgets() const {
        bool kept = !_logged_trouble && _over_budget.empty();
        for (const std::string& line : _over_budget) std::cerr << line << "\n";
        for (const auto& [scene, result] : _results) {
            const auto over = [](double value, std::optional<double> limit) {
                return limit && value > *limit;
            };
            const bool too_slow = !_counted_only && (over(result.times_bare, scene->budget.times_bare) ||
                                                     over(result.own_work_ms, scene->budget.own_work_ms));
            const bool stirred = (scene->budget.still && result.glyphs_made + result.files_read > 0) ||
                                 (scene->budget.reads_nothing && result.files_read > 0);
            if (too_slow || stirred) {
                std::cerr << scene->name << " is over its budget: " << result.times_bare << " times bare, "
                          << result.own_work_ms << " ms of own work, " << result.glyphs_made
                          << " glyphs made, " << result.files_read << " files read\n";
            }
            kept = kept && !too_slow && !stirred;
        }
        for (const auto& [opening, too_slow] : _slow_openings) {
            if (too_slow) std::cerr << opening->name << " is over its budget\n";
            kept = kept && !too_slow;
        }
        return kept;
    }

private:
    struct Result {
        double times_bare;
        double own_work_ms;
        std::size_t glyphs_made;
        std::size_t files_read;
    };

    void _over(const std::string& what, const std::string& measured, const std::string& budget) {
        _over_budget.push_back(concat(what, " is over its budget: ", measured, ", against ", budget));
    }

    // As the veteran, from the splash: whatever needs it runs before any scene has replaced that.
    void _sign_in_once() {
        if (_signed_in) return;
        driver::enter_hub(_game, sandbox::veteran_account);
        _signed_in = true;
    }

    void _show(const BenchScene& subject) {
        if (!subject.fill) {
            _sign_in_once();
            driver::return_to_hub(_game);
            _game.wait(1);
            _own_work.clear();
            return;
        }
        // The scene before leaves first, since it drops what it had loaded.
        Director::instance().replace_scene(make<Scene>());
        _game.frame();
        const auto scene = make<Scene>();
        subject.fill(*scene);
        Director::instance().replace_scene(scene);
        _own_work.clear();
    }

    void _play_battle(const FightRecord& record) {
        const auto scene = make<Scene>();
        FightUI& battle = driver::add_battle(*scene, record);
        Director::instance().replace_scene(scene);
        _game.frame();
        Director::instance().set_time_scale(battle_time_scale);
        int frame = 0;
        _game.until("the battle's result", [&] {
            if (++frame % frames_per_drawing == 0) _time_frame();
            return _game.shows("WinInfo") || _game.shows("LoseInfo");
        });
        battle.exit();
        // As in the game, the frame that leaves the battle is drawn, and its list no longer holds the
        // battle's pictures when the hub's first frame hands the heap's free pages back.
        _time_frame();
        _game.wait(1);
        _time_frame();
        // The harness keeps every sound started for a test to take, which the game itself does not.
        _game.take_sounds();
    }

    // The comparison with the frame before is part of it; the sandbox's catching up, a server's work, is not.
    const Damage& _do_own_work() {
        _game.frame();
        const double updated = thread_milliseconds();
        _draw_list();
        const double listed = thread_milliseconds();
        const Damage& damage = _damage.compare(_list, design_width, design_height);
        _own_work.push_back({updated - _frame_start_ms, listed - updated, thread_milliseconds() - listed});
        return damage;
    }

    double _own_work_p99() const {
        std::vector<double> milliseconds;
        for (const OwnWork& frame : _own_work) milliseconds.push_back(frame.total());
        return percentile(std::move(milliseconds), 99);
    }

    // In real time: the engine's clock is the harness's.
    double _time(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        finish_drawing(_window.renderer().handle());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void _update_and_list() {
        _game.frame();
        _draw_list();
    }

    void _draw_list() {
        _list.begin({{}, design_size});
        Director::instance().draw(_list);
    }

    // The processor time of the frame in which the screen is built.
    double _opening_ms(const BenchOpening& subject, BenchOpening::Load load, Scene& scene) {
        scene.remove_children();
        _game.frame();
        subject.prepare(load);
        const double start = thread_milliseconds();
        subject.open(scene);
        _update_and_list();
        return thread_milliseconds() - start;
    }

    // Counting needs no pixels.
    double _time_frame() {
        return _time([this] {
            const Damage& damage = _do_own_work();
            if (!_counted_only && _window.renderer().update(_list, damage)) _window.renderer().present();
        });
    }

    double _time_bare_replay() {
        const BareReplay replay(_window.renderer(), _list);
        return _time([&] { replay.show(); });
    }

    // A scene with pictures missing would be measured as pleasantly fast.
    bool _logged_trouble = false;
    Subscription _log = log::add_sink(log::Level::warning, [this](log::Level, std::string_view line) {
        std::cerr << line << "\n";
        _logged_trouble = true;
    });
    bool _counted_only;
    std::vector<std::string> _over_budget;
    TempFolder _profile;
    Window _window{Window::Offscreen{}};
    driver::Harness _game{_profile.path()};
    driver::PrivateSandbox _servers{_game, _profile.path()};
    // The game's frame starts after the harness's hooks, which run in the order made: the sandbox's first.
    double _frame_start_ms = 0;
    Subscription _frame_start = _game.before_each_frame([this] { _frame_start_ms = thread_milliseconds(); });
    bool _signed_in = false;
    DrawList _list;
    DamageTracker _damage;
    std::vector<OwnWork> _own_work;  // of each frame
    std::map<const BenchScene*, Result> _results;
    std::map<const BenchOpening*, bool> _slow_openings;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    if (argc == 2 && argv[1] == std::string_view(bench::bare_window_option)) return bench::show_bare_window();
    benchmark::Initialize(&argc, argv, bench::print_help);
    const auto end = std::remove(argv + 1, argv + argc, std::string_view("--counted-only"));
    const bool counted_only = end != argv + argc;
    argc = static_cast<int>(end - argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    bench::Bench bench(counted_only);
    const auto add_named = [](const std::string& name, auto measure) {
        return benchmark::RegisterBenchmark(name.c_str(), measure)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    const auto add = [&](const auto* subject) {
        return add_named(subject->name,
                         [&bench, subject](benchmark::State& state) { bench.measure(*subject, state); });
    };
    // What plays the signed-in role comes first, before the scenes make up the game's state. Memory is
    // measured at the hub as it stands after signing in, before any screen has opened.
    add_named("hub_memory", [&bench](benchmark::State& state) {
        bench.measure_hub_memory(state, "the hub's memory", bench::most_mib_above_bare_window);
    })->Iterations(engine::frames_per_second);
    for (const auto& [name, screen] : driver::screens()) {
        add_named("opening/" + name, [&bench, &screen](benchmark::State& state) {
            bench.measure(screen, state);
        })->Iterations(1);
    }
    add_named("screens_memory", [&bench](benchmark::State& state) {
        bench.measure_hub_memory(state, "the hub's memory after every screen",
                                 bench::most_mib_above_bare_window_after_screens);
    })->Iterations(engine::frames_per_second);
    for (const bench::BenchScene* scene : bench::BenchScene::all()) {
        if (!scene->fill) add(scene);
    }
    for (const bench::AtRest& subject : bench::screens_at_rest) {
        add_named("at_rest/" + (subject.screen.empty() ? "hub" : subject.screen),
                  [&bench, &subject](benchmark::State& state) { bench.measure(subject, state); })
            ->Iterations(5);
    }
    add_named("battles_memory", [&bench](benchmark::State& state) {
        bench.measure_memory_growth(state);
    })->Iterations(bench::battles);
    for (const bench::BenchOpening* opening : bench::BenchOpening::all()) add(opening);
    for (const bench::BenchScene* scene : bench::BenchScene::all()) {
        if (!scene->fill) continue;
        auto* const run = add(scene);
        if (scene->frames) run->Iterations(*scene->frames);
    }
    // Last, since the textures of the other density leave some of the heap behind.
    add_named("density_switch", [&bench](benchmark::State& state) {
        bench.measure_density_switch(state);
    })->Iterations(3);
    const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ran && bench.report_budgets() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "ninefold-bench: " << error.what() << "\n";
    return EXIT_FAILURE;
}
