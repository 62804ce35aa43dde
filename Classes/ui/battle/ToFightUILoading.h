// The scene between a fight's reply and the battle screen. It loads what the record needs, one stage a frame,
// and builds the battle screen in the frame after.
#pragma once

#include <optional>

#include "Classes/ui/battle/FightRecord.h"
#include "Classes/ui/kit/LoadingScreen.h"

class ToFightUILoading : public LoadingScreen {
public:
    static std::shared_ptr<Scene> scene(FightReply reply) {
        return scene_with<ToFightUILoading>({}, std::move(reply));
    }

    // Without a reply it is the cover under which a screen waits for one: see FightRequest.
    explicit ToFightUILoading(std::optional<FightReply> reply = {}) : _reply(std::move(reply)) {}
    bool init() override;

private:
    enum class Stage { fixed_assets, units, rounds, battle };

    void update(float seconds) override;
    void _step_to(Stage next);

    std::optional<FightReply> _reply;
    Stage _stage = Stage::fixed_assets;
};
