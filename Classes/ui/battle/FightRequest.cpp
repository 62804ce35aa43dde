/*
 * Puts the cover, the undo and the hand-over in place before the request goes out, so that the
 * answer finds them ready.
 */
#include "Classes/ui/battle/FightRequest.h"

#include "Classes/net/Send.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/ToFightUILoading.h"

void FightRequest::send(FightHandOver hand_over, GameCommand command, const Message& request,
                        std::function<void()> undo) {
    constexpr Placement above_all{.z = 9000};
    if (is_pending()) return;
    // Stays null for the world boss, which is why the undo tests it before removing it.
    const NodeRef<Node> cover = hand_over.return_to != ReturnTo::world_boss
                                    ? open_screen<ToFightUILoading>(_screen, above_all)
                                    : nullptr;
    _pending.begin(
        [cover, undo = std::move(undo)] {
            if (cover) cover->remove();
            if (undo) undo();
        },
        command);
    FightUI::expect(std::move(hand_over));
    ::send(command, request);
}
