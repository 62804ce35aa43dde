// The battle screen. It plays a record back: the units walk on, each action goes to the unit that launches
// it, and a result screen leads back to where the battle was started. ToFightUILoading is the way in.
//
// FightUIScenes.cpp has the ways in and out, FightUI.cpp the screen, FightUISteps.cpp the walk through the
// record.
#pragma once

#include <optional>

#include "Classes/ui/battle/FightResults.h"
#include "Classes/ui/battle/Ground.h"
#include "Classes/ui/battle/SidePanel.h"
#include "Classes/ui/kit/Screen.h"

class Dialog;

class FightUI : public Screen {
public:
    static constexpr const char* SOUND_BG1 = "sounds/ZD01.ogg";
    static constexpr const char* SOUND_BG2 = "sounds/ZD02.ogg";

    // The hand-over from the screen that asked for the fight: see FightRequest.
    static inline ReturnTo return_to = ReturnTo::stage;
    static inline std::string opp_name;
    static inline int opp_lv = 0;
    // The units of this owner stand on the left.
    static inline std::string left_owner_id;

    // What a reply says besides its record.
    struct Occasion {
        int background = 0;
        bool opening = false;
        bool won = false;
        FightSpoils spoils;
        // Of a stage fight
        int won_stage = 0;
        client_game::LootInfo first_loot;
        std::shared_ptr<Dialog> dialog_before;
        std::shared_ptr<Dialog> dialog_after;
    };

    // Sets the hand-over.
    static void expect(FightHandOver hand_over);
    static std::shared_ptr<Scene> scene(const FightReply& reply);
    // The battle screen of the running scene, or none.
    static FightUI* running();
    static std::string background_picture(int number);
    static std::string tactics_name_picture(int icon_id);

    FightUI(FightRecord record, Occasion occasion)
        : _record(std::move(record)), _occasion(std::move(occasion)) {}
    bool init() override;

    const Ground& ground() const { return _ground; }

    // ---- For the units

    void update_sum_hp(bool left, std::int64_t delta) { _side(left).add_hp(delta); }
    void add_tac_point(bool left, int delta);
    void empty_tac_points(bool left);
    // Whether the action after the running one is that unit's explosion, or its rebirth.
    const FightRecord::Bomb* get_unit_bomb_data(int id) const;
    bool check_unit_rebirth(int id) const;
    // Veils the background for a while.
    void add_color_layer(Color color, float seconds);
    void add_tac_name_pic(int icon_id, float seconds);
    // A new shake ends the one before, so that the screen always comes to rest where it belongs.
    void shake(float delay, engine::ActionPtr shake);

    // ---- For the dialogues and the result screens

    void _dialog_before_finish();
    void check_out();
    void replay();
    void exit();

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    SidePanel& _side(bool left) { return left ? *_left : *_right; }
    bool _gains_energy(bool left) const;

    void _add_background();
    void _show_players();
    void _rehearse_lettering();
    void _init_ground();
    FightUnit& _add_unit(const FightRecord::UnitInfo& info);
    void _entrance();
    void show_entrance_effect();
    void _dialog_after();
    void _set_speed(float time_scale);
    void time_scale_btn_click();
    void skip_btn_click();

    void tick();
    const FightRecord::Action* _next_action() const;
    void _run_action(const FightRecord::Action& action);
    void _new_add_chess(const FightRecord::NewUnit& summons);
    void _show_candidates(const FightRecord::Round& round);
    void _end_round(const FightRecord::Round& round);

    // Where the playback stands in the record.
    struct Cursor {
        int round = 0;
        int action = 0;
        bool candidates_shown = false;
    };

    const FightRecord _record;
    const Occasion _occasion;
    Ground _ground{*this};
    Cursor _cursor;
    float _time_scale = 1;

    std::optional<SidePanel> _left;
    std::optional<SidePanel> _right;
    DigitLabel* _round_label = nullptr;
    Button* _speed_button = nullptr;
    Button* _skip_button = nullptr;
};
