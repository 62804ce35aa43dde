// Shows a hero who has just been ranked up: the old and the new quality, and what the hero now is.
#pragma once

#include "Classes/ui/kit/Screen.h"

class ChessUpInfoLayer : public Popup {
public:
    explicit ChessUpInfoLayer(int chess_id) : _chess_id(chess_id) {}

    bool init() override;

private:
    void close_btn_click();
    void check_btn_click();

    int _chess_id;
};
