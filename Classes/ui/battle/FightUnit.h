// One figure on the battle ground: a hero of the record, or the unseen commander who casts a side's tactics
// skills. It decides nothing. The record says what happens, and the unit queues it up in time and shows it.
//
// FightUnit.cpp has the queues, hp and statuses; FightUnitEvents.cpp the actions other than attacks;
// FightUnitAttack.cpp a hero's attack; FightUnitTactics.cpp a commander's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/ui/battle/Ground.h"
#include "Classes/ui/battle/UnitFigure.h"
#include "Classes/ui/battle/UnitSigns.h"
#include "Engine/io/Clock.h"

struct ActionView;
struct MetaActiveSkill;

class FightUnit : public Node {
public:
    // A hero, off screen. One without a row in the tables is unseen, but still counts.
    FightUnit(const FightRecord::UnitInfo& info, Ground& ground);
    // A commander. It stands at the origin, so its coordinates are the screen's.
    FightUnit(Ground& ground, std::string owner_id, bool left);
    bool init() override;

    int id() const { return _id; }
    const MetaChess& hero() const { return _hero; }
    Ground::Cell cell() const { return _cell; }
    bool is_left() const { return _left; }
    bool is_substitute() const { return _cell.col == Ground::substitute_column; }
    std::int64_t hp() const { return _hp; }
    // The battle waits while any unit is.
    bool in_action() const;

    // ---- What the record has the unit do

    void process(const FightRecord::Attack& attack);
    void process(const FightRecord::Trans& trans);
    void process(const FightRecord::ReBirth& rebirth);
    // Its explosion is over, and it is gone.
    void vanish();
    // What an attack does to its targets, without anyone being seen to make it.
    void land_unseen(const FightRecord::Attack& attack);
    void apply(const FightRecord::State& state, float delay);
    // A substitute drops into a cell of the field.
    void sub_show(Ground::Cell cell, float delay);
    void show_candi_buff_text(int animation_id, int attribute, int points, float delay);

    void breath() { _figure.breath(); }
    void show_hp_bar() { _hp_bar.show(); }

protected:
    void update(float seconds) override;

private:
    // An animation that is built but not yet shown. Either layer may be absent.
    struct Effect {
        void play() const;
        const Effect& at(Vec2 point) const;

        NodeRef<Armature> upper;
        NodeRef<Armature> lower;
        int sound_id = 0;
    };

    struct PlayInfo {
        Effect effect;
        float delay;
    };

    struct HpChangeInfo {
        int delta;
        bool critical;
        float delay;
    };

    // Where an attack goes, and the drawing order there.
    struct Aim {
        Vec2 point;
        int z = 0;
    };

    static constexpr int behind_body = -1;

    bool _is_commander() const;
    // Keeps the battle waiting while the action runs.
    void _run_busy(engine::ActionPtr action);
    void _take_form(UnitFigure::Form form);

    // ---- The queues
    Armature& _hidden_armature(std::string_view name);
    Effect _parse_animation(int animation_id);
    void _remove_loop_animation(int animation_id);
    void _handle_addition(const FightRecord::Additional& addition, float delay);
    void add_to_play_queue(const Effect& effect, float delay);
    void add_to_hp_queue(int delta, float delay, bool critical);

    // ---- Hp and its end
    void _take(const HpChangeInfo& change);
    void _change_hp(int delta);
    void _draw_hp(const std::shared_ptr<Node>& number);
    void _fall();
    void _fade_away();
    void death_action();
    void bomb_action(const FightRecord::State& launcher);
    void _play_animations(const FightRecord::State& state);

    // ---- A hero's attack
    void _process_single(const FightRecord::Attack& attack);
    const ActionView& _view_of(const FightRecord::Attack& attack, const MetaActiveSkill* skill) const;
    Aim _aim_at(const FightUnit& first_target, const MetaActiveSkill* skill) const;
    void pre_attack(const ActionView& view, const MetaActiveSkill* skill);
    void _move_action(const ActionView& view, Aim aim, bool critical);
    engine::ActionPtr _hop(Vec2 from, Vec2 to, Vec2 arc, float seconds);
    void _shoot(const FightRecord::Attack& attack, const ActionView& view, Aim aim);
    void fire_bullets(const ActionView& view, Aim aim);
    void _land(const FightRecord::Attack& attack, const ActionView& view, float hit_time);
    void _receive(const FightRecord::BeAttack& blow, int hits, bool critical, bool hostile, float hit_time);
    engine::ActionPtr _knock_back() const;
    engine::ActionPtr _reel() const;
    void be_attack(int hits);
    void dodge();

    // ---- A commander's attack
    void _process_global(const FightRecord::Attack& attack);
    void _gather_action(float hold) const;

    Ground& _ground;
    const MetaChess& _hero;
    const std::string _owner_id;
    const int _id;
    const bool _left;
    const int _max_hp = 0;
    std::int64_t _hp = _max_hp;  // may go below zero
    Ground::Cell _cell;
    bool _fallen = false;  // its death or explosion has begun
    bool _hopping = false;
    int _busy_actions = 0;
    std::vector<PlayInfo> _play_queue;
    std::vector<HpChangeInfo> _hp_queue;
    int _stacked_numbers = 0;
    engine::Clock::time_point _last_number_time;

    Image& _shadow = add<Image>();
    UnitFigure& _figure = add<UnitFigure>(_hero, _left);
    UnitHpBar& _hp_bar = add<UnitHpBar>();
};
