// The shop's second tab: the goods that are sold for honor.
#pragma once

#include "Classes/ui/shop/ShopTab.h"

class ShopHonorUI : public ShopTab {
public:
    static inline client_game::Sales shop_data_cache;

    ShopHonorUI();
    bool init() override;

private:
    void _draw_wares() override { _table->reload(); }
    void refresh() override;
    void btn_buy_click(const Ware& ware) override;
    void btn_shop_click();

    TableView* _table = nullptr;
};
