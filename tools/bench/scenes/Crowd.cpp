// 500 moving sprites and 50 outlined labels.
#include "Engine/actions/Actions.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Image.h"
#include "Engine/widgets/Text.h"
#include "tools/bench/BenchScene.h"

namespace {

using namespace engine;

constexpr int sprite_count = 500;
constexpr int label_count = 50;

// Takes the centre of a cell in a grid filled row by row, as fractions of the design size. With 25
// columns and a count of 500, index 26 is column 1 of row 1, at (0.06, 0.075). The count must be a
// multiple of the columns, or the last row may land past the edge.
Vec2 grid_point(int index, int columns, int count) {
    const int row = index / columns;
    return design_size.at(
        {(index % columns + 0.5f) / columns, (static_cast<float>(row) + 0.5f) * columns / count});
}

void fill(Scene& scene) {
    PictureCache::instance().load_sheet("ui/ui_main.plist");
    for (int index = 0; index < sprite_count; ++index) {
        Image& sprite = scene.add<Image>(index % 2 ? "icon_coin.png" : "icon_gold.png");
        sprite.set_position(grid_point(index, 25, sprite_count));
        // Seven durations, 0.5 to 1.1 seconds, keep neighbours out of step.
        const float seconds = 0.5f + 0.1f * (index % 7);
        const Vec2 stride{index % 21 - 10, 15};
        // The second move undoes the first, so no sprite drifts from its grid point however long
        // this runs.
        sprite.run(
            act::forever(act::sequence(act::move_by(seconds, stride), act::move_by(seconds, -stride))));
    }
    for (int index = 0; index < label_count; ++index) {
        scene.add<Text>(concat("Level ", index), TextStyle{.outline = TextStyle::Outline{}})
            .set_position(grid_point(index, 5, label_count));
    }
}

const bench::BenchScene crowd("crowd", {.times_bare = 1.25}, fill);

}  // namespace
