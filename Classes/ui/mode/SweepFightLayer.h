// Clears a stage that has full stars five times over, without the battles, and lists what that brought.
#pragma once

#include <map>
#include <optional>

#include "Classes/model/OpenOrders.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

struct MetaPveScene;
namespace client_game {
class PveRapidPassACK;
}

class SweepFightLayer : public Popup {
public:
    explicit SweepFightLayer(int stage) : _stage_id(stage) {}
    bool init() override;

private:
    // Shows the reason if not.
    bool _may_sweep() const;
    void fight_btn_click();
    void update(float seconds) override;
    void rewards_ack(const client_game::PveRapidPassACK& ack);
    // Waits for both the bar and the reply.
    void showRewards();
    void _set_running(bool running);
    void _show_earnings(bool shown);

    int _stage_id;
    const MetaPveScene* _stage = nullptr;
    ListView* _results = nullptr;
    RowTemplate _result_template;
    LoadingBar* _bar = nullptr;
    std::optional<std::map<int, int>> _loot;  // item id -> count, once the reply is in
    std::shared_ptr<const Order> _sweep;      // while it runs
};
