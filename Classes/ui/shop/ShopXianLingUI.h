// The market: offers that the server draws and renews, each sold once, for coins, gold or honor.
#pragma once

#include <map>

#include "Classes/ui/shop/ShopScreen.h"

class ShopXianLingUI : public ShopScreen {
public:
    bool init() override;

private:
    void draw_ui(const client_game::MarketSales& market);
    void _fill_cell(Widget& cell, int index) override;
    bool _is_sold(const client_game::Sale& sale) const;
    void refresh() override;
    void btn_buy_click(const Ware& ware) override;
    void btn_refresh_click();

    TableView* _table = nullptr;
    std::map<std::string, std::shared_ptr<const Order>> _orders;  // by sale, since the list arrived
};
