// The two popups that show what is inside a box.
#pragma once

#include "Classes/ui/item/LootItemLayer.h"

// The contents of a fixed box, before it is opened or bought. A tap on one of them tells more.
class RandomBagItemsLayer : public Popup {
public:
    // In a shop.
    static constexpr Placement placement{.tag = 10103};

    explicit RandomBagItemsLayer(int box_id) : _box_id(box_id) {}
    bool init() override;

private:
    void _fill_cell(int number, const MetaItem& item, int count);

    const int _box_id;
};

// What came out of a random box that was bought. Open it as the purchase is sent: it waits for the answer,
// and goes if that is a refusal.
class RandomBagTreasureLayer : public PurchasePopup {
public:
    static constexpr Placement placement{.tag = 10102};

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};
