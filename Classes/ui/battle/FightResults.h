// The three screens with which a battle ends. They lie over the battle screen, and lead on through it.
#pragma once

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/kit/Screen.h"

// What a battle brought. Each kind of battle fills its own part.
struct FightSpoils {
    int xp = 0;
    int money = 0;
    int star = 0;  // in the trial, times the difficulty
    int rank = 0;
    int difficulty = 1;
    int dps = 0;  // the damage done to the world boss
};

class FightResultLayer : public Popup {
public:
    // Leaves the battle.
    void close() override;

protected:
    // Both come a second late, so that a tap meant for the battle does not dismiss the result.
    void offer_review_and_continue();

private:
    void replay();
};

class WinInfo : public FightResultLayer {
public:
    static constexpr const char* layout = "scene/fight/victory.ExportJson";

    explicit WinInfo(FightSpoils spoils) : _spoils(spoils) {}
    bool init() override;

private:
    Node& _show_panel(std::string_view name);
    void _show_stars(int stars);
    void _show_stage_reward();
    void _show_trial_reward(int stars);

    FightSpoils _spoils;
};

class LoseInfo : public FightResultLayer {
public:
    static constexpr const char* layout = "scene/fight/lose.ExportJson";

    bool init() override;

private:
    void recruit();
    void strenthen();
};

// After every fight with the world boss, won or lost.
class WorldBossResultLayer : public FightResultLayer {
public:
    static constexpr const char* layout = "scene/fight/boss_fight.ExportJson";

    explicit WorldBossResultLayer(int dps) : _dps(dps) {}
    bool init() override;

private:
    void continue_btn_click();

    int _dps;
    FightRequest _next_fight{*this};
};
