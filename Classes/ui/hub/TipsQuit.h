// Asks whether to quit. Nothing in the game leads to it: the back key goes to the channel's own confirmation.
#pragma once

#include "Classes/ui/kit/UrgentDialog.h"

class TipsQuit : public UrgentDialog {
public:
    bool init() override;

private:
    static void quit_yes_click();
};
