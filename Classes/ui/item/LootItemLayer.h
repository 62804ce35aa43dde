// The popups that show an item which the player has received or asked about. Most openers need only
// open_item_popup(). A popup for an item without a row is logged and not built.
#pragma once

#include <optional>

#include "Classes/model/OpenOrders.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

struct MetaItem;

// The row of an item that is to be shown. A missing one is logged.
const MetaItem* item_row(int id);

// Where the player met an item. Each occasion has its own rule for which popup shows what.
enum class ItemOccasion {
    box_opened,    // came out of a random box
    stage_drop,    // a currency gets no popup
    box_preview,   // a cell of a box's contents
    quest_reward,  // a quest's reward, not yet earned
    bought,        // goods of a shop or the market
    box_ordered,   // `id` is a treasure box whose purchase is being sent: the popup waits for its content
    on_sale,       // a cell of a shop or the market
};

// Opens the occasion's popup for that item as a child of `parent`. Gives none if there is no popup for it.
Popup* open_item_popup(Node& parent, ItemOccasion occasion, int id, int count = 1);

// The base of the popups for a single item.
class ItemPopup : public Popup {
public:
    ItemPopup(int id, int count) : _id(id), _count(count) {}
    bool init() override;

protected:
    ItemPopup() = default;

    // Adds the layout and binds its buttons.
    virtual void _init() = 0;
    virtual void _fill(const MetaItem& item, int count) = 0;

    Widget& _add_layout(std::string_view name, std::initializer_list<std::string_view> close_buttons,
                        Feedback feedback = Feedback::press_and_sound);
    // The item's picture, and its name in the colour of its quality.
    void _show_item(const MetaItem& item, std::string_view slot, std::string_view name_label);
    // All of an item, in the layouts that the bag's popups have in common with those below.
    void _show_gem(const MetaItem& item, int count);
    void _show_goods_info(const MetaItem& item, int count);
    // False for an id without a row.
    bool _show(int id, int count);
    bool _has_item() const { return _id.has_value(); }

private:
    std::optional<int> _id;
    int _count = 0;
};

// A popup that shows the first item of each purchase that is answered while it is open. Built without an
// item it waits for one, and goes if the purchase is refused.
class PurchasePopup : public ItemPopup {
public:
    using ItemPopup::ItemPopup;
    PurchasePopup() = default;
    bool init() override;

    // Ties the popup to the purchase that it shows, for when others may be under way: the answers to the
    // others leave it as it is, and only the refusal of its own takes an empty popup away.
    void show_order(std::shared_ptr<const Order> order);

private:
    void _await_refusal();

    PendingRequest _purchase{*this};
    std::shared_ptr<const Order> _order;
    bool _answered = false;  // the order's own answer has been shown
};

class LootGoodLayer : public PurchasePopup {
public:
    using PurchasePopup::PurchasePopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

class LootGemLayer : public PurchasePopup {
public:
    using PurchasePopup::PurchasePopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

class LootFormulaLayer : public PurchasePopup {
public:
    using PurchasePopup::PurchasePopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
    void make_equip_click();
};

class LootPassiveBookLayer : public ItemPopup {
public:
    using ItemPopup::ItemPopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

class LootSoulLayer : public ItemPopup {
public:
    using ItemPopup::ItemPopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

class LootMoneyLayer : public ItemPopup {
public:
    using ItemPopup::ItemPopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

// For the stage map, which it leaves for the activities.
class LootActivityLayer : public ItemPopup {
public:
    using ItemPopup::ItemPopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
    void check_btn_click();
};

// A piece that the player owns shows its growth, and the way to wear it.
class LootEquipmentLayer : public ItemPopup {
public:
    LootEquipmentLayer(int id, int count, bool owned) : ItemPopup(id, count), _owned(owned) {}

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
    void wear_btn_click();

    bool _owned;
};

class LootEquipForShopLayer : public ItemPopup {
public:
    using ItemPopup::ItemPopup;

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

// What an item on sale is, and how many of it the player holds.
class LootItemIntroLayer : public ItemPopup {
public:
    explicit LootItemIntroLayer(int id) : ItemPopup(id, 0) {}

private:
    void _init() override;
    void _fill(const MetaItem& item, int count) override;
};

// Up to eight items at once. A tap anywhere closes it.
class LootBoxLayer : public Popup {
public:
    // (item id, count)
    explicit LootBoxLayer(std::vector<std::pair<int, int>> items) : _items(std::move(items)) {}
    bool init() override;

private:
    std::vector<std::pair<int, int>> _items;
};
