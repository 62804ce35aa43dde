// What a screen opens when the player lacks energy, vigor or gold.
#pragma once

#include "Classes/ui/kit/Screen.h"

// Offers to use the potion of energy or of vigor or, if the bag holds none, to buy a refill.
class ItemUsesLayer : public Popup {
public:
    enum class ITEM_TYPE { energy, vigor };

    explicit ItemUsesLayer(ITEM_TYPE kind) : _kind(kind) {}
    bool init() override;

private:
    int _item_id() const;
    void draw_ui();
    void refresh(int price);
    void use_btn_click();
    void buy_btn_click();

    ITEM_TYPE _kind;
    Button* _buy = nullptr;
    Widget* _panel = nullptr;
    int _price = 0;
};

// Says that the gold does not suffice.
class ChargeLayer : public Popup {
public:
    bool init() override;
};
