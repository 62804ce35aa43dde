#include "Classes/ui/login/CloudSea.h"

#include "Engine/widgets/Layouts.h"

bool CloudSea::init() {
    Widget& root = add_layout("scene/login_ui/cloud_sea.ExportJson");
    // Each has a period of its own, so the picture does not visibly repeat.
    for (const char* motion : {"drift1", "drift2", "drift3", "drift4", "drift5", "hover", "flight", "wings",
                               "lanterns", "waterfall"})
        engine::Layouts::instance().play(root, motion);
    return true;
}
