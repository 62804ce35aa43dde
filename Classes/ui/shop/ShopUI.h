// The shop's first tab: the goods that are sold for gold.
#pragma once

#include "Classes/ui/shop/ShopTab.h"

class ShopUI : public ShopTab {
public:
    static inline client_game::Sales shop_data_cache;

    ShopUI();
    bool init() override;

private:
    void _draw_wares() override;
    void refresh() override;
    void btn_buy_click(const Ware& ware) override;
    void btn_cell_click(const MetaItem& item) override;
    void btn_honor_click();

    ListView* _list = nullptr;
};
