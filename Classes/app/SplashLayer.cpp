#include "Classes/app/SplashLayer.h"

#include "Engine/widgets/Image.h"

using namespace engine;

std::shared_ptr<Scene> SplashLayer::scene() {
    auto scene = make<Scene>();
    if (auto layer = make<SplashLayer>()) scene->add_child(std::move(layer));
    return scene;
}

bool SplashLayer::init() {
    add<Image>("logo.png").set_position(screen_center);
    return true;
}
