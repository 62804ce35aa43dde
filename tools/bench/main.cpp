#include <benchmark/benchmark.h>

#include <ctime>
#include <exception>
#include <iostream>

#include "Engine/backend/Window.h"
#include "Engine/io/Files.h"
#include "Engine/text/GlyphAtlas.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/BareReplay.h"
#include "tools/bench/BenchScene.h"
#include "tools/driver/Harness.h"

namespace bench {
namespace {

using namespace engine;

constexpr int warm_up_frames = 3;

void print_help() {
    std::cout
        << "Usage: ninefold-bench [OPTION...]\n\n"
           "Times whole frames of sample scenes, drawn offscreen, beside a bare SDL replay of the same\n"
           "triangles, and the opening of screens with little and with much to show. The exit status is\n"
           "not zero if one exceeds its budget. The options are those of Google Benchmark:\n\n";
    benchmark::PrintDefaultHelp();
}

double percentile(std::vector<double> values, int percent) {
    const auto place = values.begin() + std::ssize(values) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

// Unlike real time, it stands still while the machine runs something else.
double thread_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

class Bench {
public:
    void measure(const BenchScene& subject, benchmark::State& state) {
        _show(subject);
        for (int frame = 0; frame < warm_up_frames; ++frame) _time_frame();

        const std::size_t glyphs_before = GlyphAtlas::instance().rasterised_count();
        const std::size_t reads_before = Files::instance().read_count();
        std::vector<double> ratios;
        while (state.KeepRunning()) {
            const double seconds = _time_frame();
            state.SetIterationTime(seconds);
            ratios.push_back(seconds / _time_bare_replay());
        }
        // Other work on the machine disturbs single frames, but hardly the median.
        Result& result =
            _results[&subject] = {percentile(std::move(ratios), 50), percentile(_own_work_ms, 99),
                                  GlyphAtlas::instance().rasterised_count() - glyphs_before,
                                  Files::instance().read_count() - reads_before};
        state.counters = {{"times_bare", result.times_bare},
                          {"own_work_ms_p99", result.own_work_ms},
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
        _slow_openings[&subject] =
            times_light > subject.most_times_light || milliseconds > BenchOpening::frame_ms;
    }

    // Judges the last and longest run of each scene.
    bool report_budgets() const {
        bool kept = !_logged_trouble;
        for (const auto& [scene, result] : _results) {
            const auto over = [](double value, std::optional<double> limit) {
                return limit && value > *limit;
            };
            const bool too_slow = over(result.times_bare, scene->budget.times_bare) ||
                                  over(result.own_work_ms, scene->budget.own_work_ms);
            const bool stirred = scene->budget.still && result.glyphs_made + result.files_read > 0;
            if (too_slow || stirred) std::cerr << scene->name << " is over its budget\n";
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

    void _show(const BenchScene& subject) {
        // The scene before leaves first, since it drops what it had loaded.
        Director::instance().replace_scene(make<Scene>());
        _game.frame();
        const auto scene = make<Scene>();
        subject.fill(*scene);
        Director::instance().replace_scene(scene);
        _own_work_ms.clear();
    }

    void _do_own_work() {
        const double start = thread_milliseconds();
        _update_and_list();
        _own_work_ms.push_back(thread_milliseconds() - start);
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

    double _time_frame() {
        return _time([this] {
            _do_own_work();
            _window.renderer().draw(_list);
            _window.renderer().present();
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
    TempFolder _profile;
    Window _window{Window::Offscreen{}};
    driver::Harness _game{_profile.path()};
    DrawList _list;
    std::vector<double> _own_work_ms;  // of each frame
    std::map<const BenchScene*, Result> _results;
    std::map<const BenchOpening*, bool> _slow_openings;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, bench::print_help);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    bench::Bench bench;
    const auto add = [&bench](const auto* subject) {
        const auto measure = [&bench, subject](benchmark::State& state) { bench.measure(*subject, state); };
        return benchmark::RegisterBenchmark(subject->name.c_str(), measure)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const bench::BenchOpening* opening : bench::BenchOpening::all()) add(opening);
    for (const bench::BenchScene* scene : bench::BenchScene::all()) {
        auto* const run = add(scene);
        if (scene->frames) run->Iterations(*scene->frames);
    }
    const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ran && bench.report_budgets() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "ninefold-bench: " << error.what() << "\n";
    return EXIT_FAILURE;
}
