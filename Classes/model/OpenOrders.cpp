/*
 * Keeps sent orders in a list until an answer or a new link settles them. Limited orders are added
 * to the player's daily counts in place(), before any answer, and refuse() takes them off again.
 * The order is shared with its sender, who can read the outcome from its flags.
 */
#include "Classes/model/OpenOrders.h"

#include <algorithm>

#include "Classes/model/Player.h"

namespace {

// Sweeps are counted by stage in pve_times, all other orders by item in buy_times.
int& count_today(const Order& order) {
    Player& player = *Player::instance();
    return (order.command == GameCommand::pve_rapid_pass ? player.pve_times
                                                         : player.buy_times)[order.subject_id];
}

}  // namespace

OpenOrders* OpenOrders::instance() {
    static OpenOrders orders;
    return &orders;
}

std::shared_ptr<const Order> OpenOrders::place(const Order& order) {
    if (order.limited) count_today(order) += order.count;
    return _orders.emplace_back(std::make_shared<Order>(order));
}

void OpenOrders::grant(GameCommand command) {
    if (const std::shared_ptr<Order> order = _take_oldest(command)) order->granted = true;
}

void OpenOrders::refuse(GameCommand command) {
    const std::shared_ptr<Order> order = _take_oldest(command);
    if (!order) return;
    order->failed = true;
    if (!order->limited) return;
    // A new day may have emptied the counts meanwhile.
    int& counted = count_today(*order);
    counted = std::max(counted - order->count, 0);
}

void OpenOrders::abandon_all() {
    // Senders may still hold these orders after the list is emptied, and learn of the loss only by
    // this flag.
    for (const auto& order : _orders) order->failed = true;
    _orders.clear();
}

std::shared_ptr<Order> OpenOrders::_take_oldest(GameCommand command) {
    // New orders go to the end, so the first match is the oldest.
    const auto oldest = std::ranges::find(_orders, command, &Order::command);
    if (oldest == _orders.end()) return nullptr;
    std::shared_ptr<Order> order = *oldest;
    _orders.erase(oldest);
    return order;
}
