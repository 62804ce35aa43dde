// The two popups that finish a purchase. Each is a child of the shop that began it.
#pragma once

#include "Classes/ui/shop/ShopScreen.h"

// Chooses how many to buy.
class BatchBuyUI : public Popup {
public:
    enum class PRICE_TYPE { gold, honor };

    BatchBuyUI(Ware ware, PRICE_TYPE price_type) : _ware(std::move(ware)), _price_type(price_type) {}
    bool init() override;

private:
    // Takes the nearest count that the limit allows.
    void _choose(int count);
    bool _is_limited() const { return _ware.sale.limittype() != client_game::Sale::NO_LIMIT; }

    void btn_reduce_click();
    void btn_reduce_min_click() { _choose(1); }
    void btn_plus_click();
    void btn_plus_max_click();
    void btn_buy_click();

    const Ware _ware;
    const PRICE_TYPE _price_type;
    int _count = 0;
    int _limit_left = 0;
    Text* _cost = nullptr;
};

// Confirms the purchase of one treasure box.
class ComfirmBuyLayer : public Popup {
public:
    explicit ComfirmBuyLayer(Ware ware) : _ware(std::move(ware)) {}
    bool init() override;

private:
    void btn_buy_click();

    const Ware _ware;
};
