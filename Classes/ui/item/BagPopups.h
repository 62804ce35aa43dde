// The popups of the bag: what an item is, with the offer to sell it, and the synthesis of gems.
#pragma once

#include "Classes/ui/item/LootItemLayer.h"

// The bag slots that hold that kind of item, in order.
std::vector<int> stacks_of(int meta_id);

// Shows one kind of item in the bag. It is not built for an item that the bag lacks, and closes when the last
// one leaves.
class BagItemInfo : public ItemPopup {
public:
    explicit BagItemInfo(int meta_id);
    bool init() override;

protected:
    enum class Stack { first, last };

    // Sells one whole stack, and closes.
    void _sell(Stack which);

    const int _meta_id;
};

class BagGemInfo : public BagItemInfo {
public:
    using BagItemInfo::BagItemInfo;

private:
    void _init() override;
    void _fill(const MetaItem& gem, int count) override;
    void sell_btn_click() { _sell(Stack::last); }
    void compose_gem();
};

// For goods and random boxes.
class OneBagLayer : public BagItemInfo {
public:
    using BagItemInfo::BagItemInfo;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
    void sell_btn() { _sell(Stack::first); }
};

// Runs three gems together into one of the next grade, which may fail.
class GemBagLayer : public Popup {
public:
    static constexpr int gems_needed = 3;
    // In the bag screen, which finds the popup again when the answer comes.
    static constexpr Placement placement{.z = 1000, .tag = 502};

    static bool can_compose(int gem_id, int count);
    static void open_in(Node& bag_screen, int gem_id);

    explicit GemBagLayer(int gem_id) : _gem_id(gem_id) {}
    bool init() override;
    void conpose_gem_ack(bool ok, int lose);

private:
    void draw_ui();
    void conpose_btn_click();
    void _send_request();
    void _return_to_idle();
    void show_fail_info(int lose);

    const int _gem_id;
    const MetaItem* _target = nullptr;
    std::array<Image*, gems_needed> _gems{};  // from left to right
    std::array<Vec2, gems_needed> _places{};  // where they rest
    Button* _compose = nullptr;
    Button* _close = nullptr;
    Node* _failure = nullptr;
    bool _composing = false;  // from the tap, a second before the request, to the answer
    PendingRequest _synthesis{*this};
};
