// Tells the player what other roles have paid for the help of the player's hero.
#pragma once

#include "Classes/ui/kit/Screen.h"

class HireMmoneyLayer : public Popup {
public:
    explicit HireMmoneyLayer(int money) : _money(money) {}

    bool init() override {
        Widget& root = add_layout("scene/main_ui/notice_sodier.ExportJson");
        show_text(root, "LabelBMFont_get_money", _money);
        on_tap(root.get<Button>("Button_close"), &HireMmoneyLayer::close, Feedback::sound);
        return true;
    }

private:
    int _money;
};
