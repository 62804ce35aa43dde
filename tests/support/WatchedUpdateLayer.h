// An update scene that stays on screen where the real one would open the log-in.
#pragma once

#include "Classes/ui/login/UpdateLayer.h"

class WatchedUpdateLayer : public UpdateLayer {
public:
    bool reached_login = false;

private:
    void goto_login_ui() override { reached_login = true; }
};
