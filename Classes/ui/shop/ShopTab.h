// The base of the shop's two tabs. Both read the same list of goods, and each keeps the last one that it
// received: it is drawn at once on the next visit, and asked for again only if its flag has changed.
#pragma once

#include "Classes/ui/shop/ShopScreen.h"

// Empties the caches of both tabs, for when the list no longer holds: another role, another VIP level.
void forget_shop_lists();

class ShopTab : public ShopScreen {
protected:
    // The tab shows the sales of that price type.
    ShopTab(client_game::Sales& cache, int price_type) : _cache(cache), _price_type(price_type) {}

    // Like _add_layout(), and binds all of the menu but the two tab buttons.
    ListView& _add_tab_layout(std::string_view file, std::string_view list_name);
    virtual void _draw_wares() = 0;

    void onEnter() override;

private:
    void draw_ui();
    void compare_shop_data_version(const client_game::ShopModifyFlag& version);

    client_game::Sales& _cache;
    const int _price_type;
};
