// How a screen starts a fight. The reply replaces the whole scene, so there is nothing to end.
//
//     FightRequest _fight{*this};
//     _fight.send({ReturnTo::arena, rival.name, rival.level}, GameCommand::..., request, [this] { ... });
#pragma once

#include <functional>
#include <string>

#include "Classes/net/Package.h"
#include "Classes/ui/battle/FightRecord.h"
#include "Classes/ui/kit/PendingRequest.h"

class FightRequest {
public:
    // For a member of `screen`.
    explicit FightRequest(engine::Node& screen) : _screen(screen), _pending(screen) {}

    // Covers the screen (except for the world boss), sends the request and tells the battle screen what is
    // coming. A refusal of that request or a reconnect takes the cover away and runs `undo`. While one
    // request is pending, another is ignored.
    void send(FightHandOver hand_over, GameCommand command, const Message& request,
              std::function<void()> undo = {});
    bool is_pending() const { return _pending.is_pending(); }

private:
    engine::Node& _screen;
    PendingRequest _pending;
};
