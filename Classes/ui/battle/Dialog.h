// A few words between two heroes before or after a stage's battle, one line for each tap.
#pragma once

#include <vector>

#include "Classes/ui/battle/LoadDialogCsv.h"
#include "Classes/ui/kit/Screen.h"

class Dialog : public Popup {
public:
    // None unless the stage has lines for both sides.
    static std::shared_ptr<Dialog> create(int stage, bool before) { return make<Dialog>(stage, before); }

    Dialog(int stage, bool before);
    bool init() override;

protected:
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;

private:
    void draw_ui();
    void end_dialog();

    int _stage;
    bool _before;
    std::vector<dialog_struct> _lines;
    std::size_t _current = 0;
};
