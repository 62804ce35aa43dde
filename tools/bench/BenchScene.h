// A scene to be measured. Each file in scenes/ defines one as a constant, which is all it takes to add it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"

namespace bench {

struct Budget {
    // A whole frame's time, as a multiple of what SDL alone takes for the same triangles.
    std::optional<double> times_bare;
    // The processor time of a frame's update and draw list, at the 99th percentile.
    std::optional<double> own_work_ms;
    // No frame rasterises a glyph or reads a file.
    bool still = false;
    // No frame reads a file.
    bool reads_nothing = false;
};

struct BenchScene {
    using Fill = std::function<void(engine::Scene&)>;

    // A scene that changes as it runs says for how many frames. Without a fill, the scene is the hub of a
    // role that has signed in.
    BenchScene(std::string name, Budget budget, Fill fill, std::optional<int> frames = {})
        : name(std::move(name)), budget(budget), fill(std::move(fill)), frames(frames) {
        all().push_back(this);
    }

    static std::vector<const BenchScene*>& all() {
        static std::vector<const BenchScene*> scenes;
        return scenes;
    }

    std::string name;
    Budget budget;
    Fill fill;
    std::optional<int> frames;
};

// A screen whose opening must fit in one frame, and must not take much longer with much to show than with
// little.
struct BenchOpening {
    enum class Load { light, heavy };
    using Prepare = std::function<void(Load)>;

    static constexpr double frame_ms = 1000.0 / 60;

    // Only `open` is timed.
    BenchOpening(std::string name, double most_times_light, Prepare prepare, BenchScene::Fill open)
        : name(std::move(name)),
          most_times_light(most_times_light),
          prepare(std::move(prepare)),
          open(std::move(open)) {
        all().push_back(this);
    }

    static std::vector<const BenchOpening*>& all() {
        static std::vector<const BenchOpening*> openings;
        return openings;
    }

    std::string name;
    double most_times_light;
    Prepare prepare;
    BenchScene::Fill open;
};

}  // namespace bench
