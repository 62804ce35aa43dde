// An update scene that stays on screen where the real one would open the log-in.
#pragma once

#include <string>
#include <vector>

#include "Classes/ui/login/UpdateLayer.h"
#include "Engine/widgets/Text.h"

class WatchedUpdateLayer : public UpdateLayer {
public:
    bool reached_login = false;
    // What the bar said after each finished download.
    std::vector<std::string> percent_on_success;

    void onSuccess() override {
        UpdateLayer::onSuccess();
        percent_on_success.push_back(get<engine::Text>("Label_percent").text());
    }

private:
    void goto_login_ui() override { reached_login = true; }
};
