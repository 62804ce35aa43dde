// What the shop, the honor shop and the market share: a row of wares, and a popup for each one bought.
#pragma once

#include <client_game.pb.h>

#include <deque>
#include <optional>

#include "Classes/model/OpenOrders.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

struct MetaItem;

// A sale whose item has a row.
struct Ware {
    client_game::Sale sale;
    const MetaItem& item;
};

// Sends the purchase of a sale.
std::shared_ptr<const Order> send_order(const client_game::Sale& sale, Order order = {});

class ShopScreen : public Screen {
public:
    // Its popup opens with a coming change of a currency, unless the order fails.
    void add_item_bought(std::shared_ptr<const Order> order) { _bought.push_back(std::move(order)); }

protected:
    // Adds the layout and gives its list, whose first item is the template of the cells.
    ListView& _add_layout(std::string_view file, std::string_view list_name);
    // Puts a table of the wares in that list's place.
    TableView& _make_table(ListView& list);

    // Takes the sales as the wares: all of them, or those of one price type.
    void _stock(const google::protobuf::RepeatedPtrField<client_game::Sale>& sales,
                std::optional<int> price_type = std::nullopt);
    const std::vector<Ware>& _wares() const { return _stocked; }
    const RowTemplate& _cell_template() const { return _cell; }
    virtual void _fill_cell(Widget& cell, int index);

    // Shows the player's currencies.
    virtual void refresh() = 0;
    virtual void btn_buy_click(const Ware& ware) = 0;
    virtual void btn_cell_click(const MetaItem& item);

private:
    void show_bought_good();

    RowTemplate _cell;
    std::vector<Ware> _stocked;
    std::deque<std::shared_ptr<const Order>> _bought;
};
