// The screens that the channel SDK's answers lead to. An answer comes frames after its question, so each
// looks for its screen afresh.
#include "Classes/bridge/LoginManager.h"
#include "Classes/ui/login/UpdateLayer.h"
#include "Engine/scene/Director.h"

namespace {

template <class Screen>
Screen* running_screen() {
    const engine::Scene* scene = engine::Director::instance().running_scene();
    return scene ? scene->child<Screen>(Screen::scene_tag) : nullptr;
}

}  // namespace

void LoginManager::begin_resource_update() {
    if (auto* update = running_screen<UpdateLayer>()) update->update_begin();
}
