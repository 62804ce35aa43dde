// The hub's dialog for a lost game link. Its button signs the same role in again, and the hub closes it when
// the role's state has arrived.
#pragma once

#include <client_account.pb.h>

#include "Classes/ui/kit/UrgentDialog.h"

class ReconnectLayer : public UrgentDialog {
public:
    static inline bool self_showing = false;

    bool init() override;
    // Also drops the plunder candidates, which were found on the old link.
    void close() override;

    // The account server's answer to the choice of server.
    void connect_game_server(const client_account::ChoseCameServerACK& ack);

private:
    void reconnect();
};
