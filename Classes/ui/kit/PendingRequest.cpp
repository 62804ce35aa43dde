/*
 * Holds at most one undo step, which either an answer's end() drops or a refusal runs, whichever
 * comes first.
 */
#include "Classes/ui/kit/PendingRequest.h"

#include "Classes/net/GameSession.h"

PendingRequest::PendingRequest(engine::Node& screen) {
    screen.while_on_stage([this] { return GameSession::refusal_sig.connect([this] { _refused(); }); });
}

void PendingRequest::begin(std::function<void()> undo, std::optional<GameCommand> command) {
    _pending = true;
    _undo = std::move(undo);
    _command = command;
}

bool PendingRequest::end() {
    _undo = nullptr;
    return std::exchange(_pending, false);
}

void PendingRequest::_refused() {
    const std::optional<GameCommand>& refused = GameSession::refused_command;
    // Skipped only when both commands are known and differ.
    if (_command && refused && *refused != *_command) return;
    // Taken out first, because end() clears _undo.
    const auto undo = std::move(_undo);
    if (end() && undo) undo();
}
