// Every kind of widget, with nothing going on.
#include "Engine/widgets/Layouts.h"
#include "tools/bench/BenchScene.h"

namespace {

const bench::BenchScene still_gallery("still_gallery", {.still = true}, [](engine::Scene& scene) {
    scene.add_child(engine::Layouts::instance().load("scene/gallery.ExportJson"));
});

}  // namespace
