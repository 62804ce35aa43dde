// The settings panel: sound, notifications and screen sleep. Each switch is stored and applied at once.
#pragma once

#include "Classes/ui/kit/Screen.h"

class SystemLayer : public Popup {
public:
    // For the launch: turns off again what the player has turned off.
    static void apply_stored_settings();

    bool init() override;
};
