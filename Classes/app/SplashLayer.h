// The first scene: the logo, for a moment.
#pragma once

#include "Engine/scene/Node.h"

class SplashLayer : public engine::Layer {
public:
    static std::shared_ptr<engine::Scene> scene();

    bool init() override;

protected:
    void onTransitionFinished() override;
};
