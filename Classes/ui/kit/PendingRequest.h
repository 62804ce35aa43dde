// A request that a screen is waiting on, with the way back should no answer come.
//
//     PendingRequest _purchase{*this};
//     _purchase.begin([this] { set_available(*_buy, true); });  // when it is sent
//     if (!_purchase.end()) return;                             // in the answer's slot
#pragma once

#include <functional>
#include <optional>

#include "Shared/Commands.h"

#include "Engine/scene/Node.h"

class PendingRequest {
public:
    // For a member of `screen`: it hears refusals while the screen is on stage.
    explicit PendingRequest(engine::Node& screen);
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    // `undo` runs if the server refuses, or the link is replaced, before end(). Given a command, only a
    // refusal of that command counts.
    void begin(std::function<void()> undo = {}, std::optional<GameCommand> command = {});
    // Tells whether a request was pending.
    bool end();
    bool is_pending() const { return _pending; }

private:
    void _refused();

    bool _pending = false;
    std::function<void()> _undo;
    std::optional<GameCommand> _command;
};
