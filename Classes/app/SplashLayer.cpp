/*
 * Shows the logo on a scene of its own and moves on to the update scene once the fade-in and a
 * short hold are over.
 */
#include "Classes/app/SplashLayer.h"

#include "Classes/ui/login/UpdateLayer.h"
#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr float hold_seconds = 1.5f;

}  // namespace

std::shared_ptr<Scene> SplashLayer::scene() {
    auto scene = make<Scene>();
    if (auto layer = make<SplashLayer>()) scene->add_child(std::move(layer));
    return scene;
}

bool SplashLayer::init() {
    add<Image>("logo.png").set_position(screen_center);
    return true;
}

void SplashLayer::onTransitionFinished() {
    // The hold is counted from the end of the transition, so the fade does not shorten it.
    run(act::sequence(act::delay(hold_seconds),
                      [] { Director::instance().replace_scene(UpdateLayer::scene()); }));
}
