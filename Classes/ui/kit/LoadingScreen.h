// What the loading scenes show: a random tip, and a bar with its percentage and a glow at its head.
#pragma once

#include "Classes/ui/kit/Screen.h"

class LoadingScreen : public Screen {
public:
    // Also schedules update(), in which the scene does its loading.
    bool init() override;

protected:
    int percent() const { return static_cast<int>(_bar->percent()); }
    // At most 100.
    void show_percent(int shown);

private:
    LoadingBar* _bar = nullptr;
    Text* _percent_text = nullptr;
    Node* _glow = nullptr;
};
