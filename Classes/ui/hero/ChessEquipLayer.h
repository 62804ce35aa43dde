// The piece that a hero wears in one slot. It gives way to the screens that enhance or change the piece.
#pragma once

#include "Classes/ui/kit/Screen.h"

class ChessEquipLayer : public Popup {
public:
    ChessEquipLayer(int slot_type, int chess_id) : _slot_type(slot_type), _chess_id(chess_id) {}

    // Fails if the slot is empty.
    bool init() override;

private:
    void strengthen_btn_click();
    void change();

    int _slot_type;
    int _chess_id;
    int _equip_id = 0;  // Item::id()
};
