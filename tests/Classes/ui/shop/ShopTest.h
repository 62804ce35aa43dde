// The fixture for the shops and the market.
#pragma once

#include "Classes/model/Player.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

class ShopTest : public HubTest {
protected:
    static constexpr int unknown_item = 424242;

    static client_game::Sale sale_of(int item, int price_type, int price, int count = 1) {
        client_game::Sale sale;
        sale.set_id(std::to_string(item));
        sale.set_itemid(item);
        sale.set_pricetype(price_type);
        sale.set_price(price);
        sale.set_count(count);
        return sale;
    }

    // Opens a sample, and lets its list arrive.
    void visit(const std::string& screen) { driver::open_sample(*this, screen); }

    // Taps the buy button of the cell at that place among those in view.
    void buy(int place) { tap(concat("Button_buy[", place, "]")); }

    // The texts of that name, in the order of the cells.
    std::vector<std::string> column(const std::string& name) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < count(name); ++i) shown.push_back(text(concat(name, "[", i, "]")));
        return shown;
    }

    bool tip_shows(const std::string& tip) {
        const std::vector<std::string> shown = texts("MainUI");
        return std::ranges::find(shown, tip) != shown.end();
    }

    void change_a_currency() {
        edit_role([](sandbox::Role& role) { role.info.set_money(role.info.money() + 1); });
    }

    Player& player = *Player::instance();
};
