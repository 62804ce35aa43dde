// Training: four slots, each of which raises one attribute of a hero in time. The screen changes a slot as
// soon as it sends a request, and asks for the true slots again if a request is refused or lost.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Tabs.h"

struct MetaTrainInfo;

class ChessTrainLayer : public Screen {
public:
    bool init() override;

private:
    enum class State { locked, empty, ready, running, finished };

    struct Slot {
        bool is_training() const { return state == State::running || state == State::finished; }
        // For the hero's current level; null without a hero or a row.
        const MetaTrainInfo* row() const;

        int index = 0;
        Node* panel = nullptr;
        State state = State::locked;
        int chess_id = 0;
        int cd = 0;  // seconds left
    };

    void _bind_slot(Slot& slot);
    void switch_button_click(int tab);

    void train_slot_ack(const client_game::ChessTrainSlotInfo& reply);
    void time_second();

    void stove_btn_click(Slot& slot);
    void began_btn_click(Slot& slot);
    void finish_now_btn_click(Slot& slot);
    // Collects the training, finished or not.
    void _complete(Slot& slot);
    void _requery_if_refused();

    void draw_start_train_slot(Slot& slot, int chess_id);
    // Empties the slot that holds the hero, if any does.
    void _release(int chess_id);
    static void _set_slot(Slot& slot, State state, int chess_id = 0, int cd = 0);
    static void _draw_slot(const Slot& slot);

    std::array<Slot, 4> _slots;
    Tabs _tabs;
    PendingRequest _change{*this};
};

// Asks whether to finish a training at once, for gold.
class ChessTrainNoticeLayer : public Popup {
public:
    ChessTrainNoticeLayer(int gold, std::function<void()> confirmed)
        : _gold(gold), _confirmed(std::move(confirmed)) {}

    bool init() override;

private:
    void btn_yes_click();

    const int _gold;
    const std::function<void()> _confirmed;
};
