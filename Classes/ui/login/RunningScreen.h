// Finds the screen that a scene before the hub consists of. An answer comes frames after its question, so
// whoever delivers one looks for its screen afresh.
#pragma once

#include "Engine/scene/Director.h"

// None unless the running scene holds a T under its scene_tag.
template <class T>
T* running_screen() {
    const engine::Scene* const scene = engine::Director::instance().running_scene();
    return scene ? scene->child<T>(T::scene_tag) : nullptr;
}
