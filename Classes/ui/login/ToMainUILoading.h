// The scene between the sign-in and the hub. It warms the caches, one stage a frame.
#pragma once

#include "Classes/ui/kit/LoadingScreen.h"

class ToMainUILoading : public LoadingScreen {
public:
    static std::shared_ptr<Scene> scene() { return scene_with<ToMainUILoading>({}); }

private:
    void update(float seconds) override;
    // One step of the bar.
    void _update();

    std::size_t _stage = 0;
};
