// The purchases and sweeps that were sent and are not yet answered. They outlive the screen that sent them,
// so that a late refusal still takes back what was counted ahead. The server answers them in the order of
// their sending.
#pragma once

#include <memory>
#include <vector>

#include "Shared/Commands.h"

struct Order {
    GameCommand command = GameCommand::buy;
    int subject_id = 0;  // the item that is bought, or the stage that is swept
    int count = 1;
    bool limited = false;  // it counts against a limit for the day
    bool failed = false;   // refused, or lost with its link
    bool granted = false;  // answered
};

class OpenOrders {
public:
    static OpenOrders* instance();

    // The sender may keep the order, to see what becomes of it.
    std::shared_ptr<const Order> place(const Order& order);

    // These settle the oldest order of that command, if there is one.
    void grant(GameCommand command);
    void refuse(GameCommand command);

    // For a new link. Nothing is taken back, since the log-on brings the server's own counts.
    void abandon_all();

private:
    OpenOrders() = default;

    std::shared_ptr<Order> _take_oldest(GameCommand command);

    std::vector<std::shared_ptr<Order>> _orders;
};
