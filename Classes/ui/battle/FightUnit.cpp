/*
 * Builds heroes and commanders, and turns the record's statuses and hp changes into effects and
 * numbers shown at their time. Callers put entries with a delay into two queues, which update()
 * counts down frame by frame. A due effect is played; a due hp change goes through _take(), which
 * alters the hp, draws the number and may start the fall. The fall looks ahead in the record to
 * choose between an explosion, a rebirth and a death. Queued entries and running busy actions make
 * in_action() true, which is how a unit holds up the next step of the battle.
 */
#include "Classes/ui/battle/FightUnit.h"

#include "Classes/data/MetaData.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Classes/ui/kit/Effects.h"
#include "Shared/ReservedIds.h"

namespace {

constexpr float fall_delay = 0.2f;
constexpr float fall_seconds = 1.5f;

// Units keep a reference to their row, so the blank one is static and outlives them.
const MetaChess& nobody() {
    static const MetaChess blank;
    return blank;
}

const MetaChess& hero_row(int id) {
    if (const MetaChess* const row = MetaData::instance()->get_chess(id)) return *row;
    engine::log::warning("a battle names the unknown hero ", id);
    return nobody();
}

// Id 0 stands for no animation.
const AnimationRes* animation_row(int id) {
    const AnimationRes* const row = MetaData::instance()->get_animation(id);
    if (!row && id != 0) engine::log::warning("a battle names the unknown animation ", id);
    return row;
}

// Counts a queue down, and takes out the entries whose time has come.
template <class Entry>
std::vector<Entry> take_due(std::vector<Entry>& queue, float seconds) {
    // The due entries leave the queue before the caller handles them, so handling one may add to
    // the queue or clear it without upsetting the caller's loop. With frames of 0.1 s, a delay of
    // 0.25 goes to 0.15, 0.05 and -0.05, and is due on the third frame. Entries due together keep
    // the order of the queue.
    std::vector<Entry> due;
    for (Entry& entry : queue) {
        entry.delay -= seconds;
        if (entry.delay <= 0) due.push_back(entry);
    }
    std::erase_if(queue, [](const Entry& entry) { return entry.delay <= 0; });
    return due;
}

}  // namespace

FightUnit::FightUnit(const FightRecord::UnitInfo& info, Ground& ground)
    : _ground(ground),
      _hero(hero_row(info.chessid())),
      _owner_id(info.ownerid()),
      _id(info.id()),
      _left(_owner_id == FightUI::left_owner_id),
      _max_hp(info.hp()),
      _cell(Ground::cell_at(info.loc())) {
    constexpr float beyond_edge = 50;
    // The way from the outermost column to 50 beyond the edge. A left unit whose place is at x =
    // l_00.x starts at x = -50, and units further in start just as far from their own places.
    const float walk = (_left ? Ground::l_00.x : design_size.width - Ground::r_00.x) + beyond_edge;
    set_position(Ground::convert_pos(_cell.col, _cell.row, _left) - Vec2{facing(_left) * walk, 0});
    set_z(_cell.row);
    _shadow.set_picture("shadow.png").set_z(behind_body);
    _hp_bar.set_y(_hero.hpBarPos.y);
}

FightUnit::FightUnit(Ground& ground, std::string owner_id, bool left)
    : _ground(ground),
      _hero(nobody()),
      _owner_id(std::move(owner_id)),
      _id(left ? left_commander_id : right_commander_id),
      _left(left) {}

bool FightUnit::init() {
    // Without this update() would not run, the queues would not drain, and in_action() would hold
    // the battle for good.
    schedule_update();
    return true;
}

bool FightUnit::_is_commander() const {
    // A commander is known by being its side's placeholder, not by its id.
    return &_ground.placeholder(_left) == this;
}

bool FightUnit::in_action() const {
    // A hidden unit does not hold the battle, whatever its queues still contain.
    return is_visible() && (_busy_actions > 0 || !_play_queue.empty() || !_hp_queue.empty());
}

void FightUnit::_run_busy(engine::ActionPtr action) {
    // A count and not a flag, because busy actions may overlap. The action has to run to its end:
    // one stopped halfway would leave the count raised.
    ++_busy_actions;
    run(act::sequence(std::move(action), [this] { --_busy_actions; }));
}

// ---- The queues

void FightUnit::Effect::play() const {
    for (Armature* const layer : {upper.get(), lower.get()}) {
        if (layer) layer->play().set_visible(true);
    }
    if (sound_id > 0) play_sound(std::to_string(sound_id));
}

const FightUnit::Effect& FightUnit::Effect::at(Vec2 point) const {
    for (Armature* const layer : {upper.get(), lower.get()}) {
        if (layer) layer->set_position(point);
    }
    return *this;
}

Armature& FightUnit::_hidden_armature(std::string_view name) {
    Armature& armature = add<Armature>(name);
    // Built hidden and shown by Effect::play(). Once it has finished it removes itself, so
    // one-shot effects need no owner to clear them.
    armature.on_finished([&armature] { armature.remove(); });
    armature.set_y(_figure.effect_height()).set_visible(false);
    return armature;
}

FightUnit::Effect FightUnit::_parse_animation(int animation_id) {
    const AnimationRes* const row = animation_row(animation_id);
    if (!row) return {};
    const auto layer = [this](int number, int z) -> Armature* {
        if (number == 0) return nullptr;
        Armature& armature = _hidden_armature(std::to_string(number));
        // The tag is the animation's number, by which _remove_loop_animation() finds the layer
        // again. The lower layer is drawn behind the body.
        armature.set_tag(number).set_z(z);
        return &armature;
    };
    return {layer(row->up, 0), layer(row->dn, behind_body), row->soundId};
}

void FightUnit::_remove_loop_animation(int animation_id) {
    const AnimationRes* const row = animation_row(animation_id);
    if (!row) return;
    for (const int number : {row->up, row->dn}) {
        if (auto* const layer = child<Armature>(number)) layer->remove();
    }
}

void FightUnit::add_to_play_queue(const Effect& effect, float delay) {
    // An effect without layers is not queued at all, so its sound does not play either.
    if (!effect.upper && !effect.lower) return;
    for (Armature* const layer : {effect.upper.get(), effect.lower.get()}) {
        if (layer) layer->set_scale({facing(_left), 1});
    }
    _play_queue.push_back({effect, delay});
}

void FightUnit::add_to_hp_queue(int delta, float delay, bool critical) {
    // Numbers keep this far apart. The parts of a split blow already do, however their floats round.
    constexpr float spacing = 0.1f;
    constexpr float rounding = 1e-4f;
    if (_is_commander()) return;
    for (const HpChangeInfo& queued : _hp_queue) {
        // One pass over the queue pushes the newcomer back as it meets close neighbours. With
        // entries at 0 and 0.1, a new delay of 0 becomes 0.1 at the first and 0.2 at the second.
        if (std::abs(delay - queued.delay) < spacing - rounding) delay += spacing;
    }
    _hp_queue.push_back({delta, critical, delay});
}

void FightUnit::update(float seconds) {
    // The numbers hang on a node of their own and not on the unit, so during a hop that node has
    // to be moved along each frame.
    if (_hopping) _ground.get_hp_node(_id).set_position(position());
    if (!_play_queue.empty()) {
        for (const PlayInfo& due : take_due(_play_queue, seconds)) due.effect.play();
    }
    if (!_hp_queue.empty()) {
        for (const HpChangeInfo& due : take_due(_hp_queue, seconds)) _take(due);
    }
}

// ---- Statuses

void FightUnit::apply(const FightRecord::State& state, float delay) {
    for (const FightRecord::Additional& addition : state.adi()) _handle_addition(addition, delay);
}

void FightUnit::_handle_addition(const FightRecord::Additional& addition, float delay) {
    const bool begins = addition.type() == FightRecord::ADD;
    const bool ends = addition.type() == FightRecord::DEL;
    // This part acts at once, while the animation and the hp change below wait out the delay. An
    // addition that is neither ADD nor DEL can only change hp.
    if ((begins || ends) && addition.has_effect()) {
        switch (addition.effect()) {
            case FightRecord::FREEZE: begins ? _figure.stop_breath() : _figure.breath(); break;
            case FightRecord::ADD_TACTICS_POINT: _ground.screen().add_tac_point(_left, addition.v1()); break;
        }
    }
    const int animation_id = addition.animationid();
    if (begins) add_to_play_queue(_parse_animation(animation_id), delay);
    // The id is captured by value, since the removal runs after this call has returned.
    if (ends) run(act::sequence(act::delay(delay), [=, this] { _remove_loop_animation(animation_id); }));
    if (addition.has_healthdelta()) add_to_hp_queue(addition.healthdelta(), delay, false);
}

void FightUnit::_play_animations(const FightRecord::State& state) {
    for (const FightRecord::Additional& addition : state.adi()) {
        add_to_play_queue(_parse_animation(addition.animationid()), 0);
    }
}

// ---- Hp and its end

void FightUnit::_take(const HpChangeInfo& change) {
    // A change of 0 is shown as absorbed. It touches neither the hp nor the stack of numbers.
    if (change.delta == 0) {
        add<Image>("absorption.png").set_position(_hero.hpNumPos).run(sign::float_away(0.5f, {0, 25}));
        return;
    }
    _change_hp(change.delta);
    _draw_hp(sign::hp_number(change.delta, change.critical));
    // The remaining parts of a split blow may arrive after the fatal one. They still draw their
    // numbers, but _fallen keeps the fall from starting twice.
    if (_hp < 1 && !_fallen) _fall();
}

void FightUnit::_change_hp(int delta) {
    const std::int64_t before = std::max<std::int64_t>(_hp, 0);
    // Capped at the maximum but free to go below zero, while the bar and the side's total see it
    // cut off at zero. With 30 hp, a change of -50 leaves -20 here and takes 30 from the total. A
    // later +30 then gives 10 and adds only 10.
    _hp = std::min<std::int64_t>(_max_hp, _hp + delta);
    const std::int64_t now = std::max<std::int64_t>(_hp, 0);
    _ground.screen().update_sum_hp(_left, now - before);
    _hp_bar.run_between(percent_of(before, _max_hp), percent_of(now, _max_hp));
}

void FightUnit::_draw_hp(const std::shared_ptr<Node>& number) {
    // Numbers that follow each other closely fan out, away from the enemy, for as far as the screen goes.
    constexpr Vec2 stack_step{5, 28};
    const auto now = engine::Clock::now();
    const bool after_a_pause = now - std::exchange(_last_number_time, now) >= std::chrono::seconds(1);
    const float stack_top = position().y + _hero.hpNumPos.y + stack_step.y * _stacked_numbers;
    if (after_a_pause || stack_top + 2 * stack_step.y > design_size.height) _stacked_numbers = 0;
    // Each number in a run floats one step further than the last. On the left the first goes by
    // (-5, 28) and the second by (-10, 56). The run starts over after a second without numbers, or
    // when the next ones would pass the top of the screen.
    const Vec2 offset =
        Vec2{-facing(_left) * stack_step.x, stack_step.y} * static_cast<float>(++_stacked_numbers);
    number->set_position(_hero.hpNumPos).run(sign::float_away(1.5f, offset));
    _ground.get_hp_node(_id).set_position(position()).add_child(number);
}

// If a rebirth comes next, nothing happens here and _fallen stays false, since that action will
// deal with the unit. An exploding unit stays on the ground for the BOMB action to remove, and is
// busy for 0.2 + 1.5 = 1.7 seconds. Any other is taken off the ground at once, and its node
// removes itself after the same time.
void FightUnit::_fall() {
    const FightUI& screen = _ground.screen();
    if (const FightRecord::Bomb* const bomb = screen.get_unit_bomb_data(_id)) {
        _fallen = true;
        // The next action removes the unit, so it has to wait for the explosion.
        _run_busy(act::sequence(
            act::delay(fall_delay), [this, bomb] { bomb_action(bomb->launcher()); },
            act::delay(fall_seconds)));
    } else if (!screen.check_unit_rebirth(_id)) {
        _fallen = true;
        _ground.del(_id);
        run(act::sequence(
            act::delay(fall_delay), [this] { death_action(); }, act::delay(fall_seconds),
            act::remove_self()));
    }
}

void FightUnit::_fade_away() {
    _hp_bar.set_visible(false);
    // Clearing the queues drops the effects and numbers still pending, and in_action() no longer
    // waits for them.
    _play_queue.clear();
    _hp_queue.clear();
    _figure.fade_away();
    _shadow.run(act::fade_out(1));
}

void FightUnit::death_action() {
    _fade_away();
    if (_hero.deadAnimationId > 0) add<Armature>(std::to_string(_hero.deadAnimationId)).play();
}

void FightUnit::bomb_action(const FightRecord::State& launcher) {
    // The order matters: _fade_away() clears the play queue, so the explosion's animations must be
    // queued after it.
    _fade_away();
    _play_animations(launcher);
}
