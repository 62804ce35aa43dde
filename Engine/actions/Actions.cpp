/*
 * Builds the ready-made actions from a few private classes: an instant effect, changes over time,
 * and containers that run other actions. A step gives nothing while an action goes on, and its
 * unused seconds once it is over; the containers hand those seconds on, so no time is lost between
 * one part and the next. Containers own their children and reset their progress when they finish,
 * which is what lets a repeat run the same objects again.
 */
#include "Engine/actions/Actions.h"

#include "Engine/scene/Node.h"

namespace engine::act {
namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : _effect(std::move(effect)) {}

    std::optional<float> step(const ActionRun& run, float seconds) override {
        // Takes no time, so all the seconds are left for whatever follows in the same frame.
        _effect(run.target);
        return seconds;
    }

private:
    std::function<void(Node&)> _effect;
};

// Reads a property when it starts, and hands that value to `change` on every update.
template <class Read, class Change>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Ease ease, Read read, Change change)
        : IntervalAction(seconds, ease), _read(read), _change(std::move(change)) {}

private:
    // Runs at every start, so a repeated tween sets out from the value the node has by then.
    // std::invoke accepts both a getter such as &Node::position and a lambda.
    void start(Node& target) override { _from = std::invoke(_read, target); }
    void update(Node& target, float t) override { _change(target, _from, t); }

    Read _read;
    Change _change;
    std::invoke_result_t<Read, Node&> _from{};
};

template <class Read, class Change>
ActionPtr tween_from(float seconds, Ease ease, Read read, Change change) {
    return std::make_unique<Tween<Read, Change>>(seconds, ease, read, std::move(change));
}

class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    // Changes nothing: the base class counts the time.
    void update(Node&, float) override {}
};

class MoveBy : public IntervalAction {
public:
    MoveBy(float seconds, Vec2 offset, Ease ease) : IntervalAction(seconds, ease), _offset(offset) {}

private:
    void start(Node& target) override { _from = _last = target.position(); }
    void update(Node& target, float t) override {
        // Whatever moved the node since the last update is added to the start, so other movements
        // are kept. With an offset of 100 from 0, the node is at 50 when t is 0.5; if something
        // pushes it to 60, `_from` becomes 10, and at t = 0.6 the node is at 70.
        _from += target.position() - _last;
        _last = _from + _offset * t;
        target.set_position(_last);
    }

    Vec2 _offset;
    Vec2 _from;
    Vec2 _last;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : _steps(std::move(steps)) {}

    std::optional<float> step(const ActionRun& run, float seconds) override {
        for (; _current < _steps.size(); ++_current) {
            // The step before may have run a callback that stopped this sequence, so this is asked
            // before each step and not once a frame.
            if (run.stopped) return std::nullopt;
            const auto left = _steps[_current]->step(run, seconds);
            if (!left) return std::nullopt;
            // The next step gets only what is left: after a delay of 0.1 in a frame of 0.25
            // seconds, it starts with 0.15.
            seconds = *left;
        }
        _current = 0;
        return seconds;
    }

    void interrupt() override {
        // Only the current step can be under way. The check keeps an empty sequence from reading a
        // step that is not there.
        if (_current < _steps.size()) _steps[_current]->interrupt();
    }

private:
    std::vector<ActionPtr> _steps;
    std::size_t _current = 0;
};

class Together : public Action {
public:
    // `_over` takes its size from the member `_parts`, not from the emptied parameter, so `_parts`
    // must stay declared first.
    explicit Together(std::vector<ActionPtr> parts) : _parts(std::move(parts)), _over(_parts.size()) {}

    std::optional<float> step(const ActionRun& run, float seconds) override {
        // The whole is over when its longest part is, so the smallest remainder counts. Parts of
        // 0.1 and 0.3 in a frame of 0.5 leave 0.4 and 0.2, and the result is 0.2. With no parts at
        // all, every second is left.
        std::optional<float> least_left = seconds;
        for (std::size_t index = 0; index < _parts.size(); ++index) {
            if (run.stopped) return std::nullopt;
            // A part that ended in an earlier frame waits for the others; a further step would
            // start it afresh.
            if (_over[index]) continue;
            const auto left = _parts[index]->step(run, seconds);
            _over[index] = left.has_value();
            least_left = std::min(least_left, left);  // an empty optional is the least of all
        }
        // Reached with a value only when all parts are over. Clearing the flags lets the next step
        // start them all again.
        if (least_left) _over.assign(_over.size(), false);
        return least_left;
    }

    void interrupt() override {
        for (const ActionPtr& part : _parts) part->interrupt();
    }

private:
    std::vector<ActionPtr> _parts;
    std::vector<bool> _over;
};

class Repeat : public Action {
public:
    // No number of times means endless.
    Repeat(std::optional<int> times, ActionPtr action) : _times(times), _action(std::move(action)) {}

    std::optional<float> step(const ActionRun& run, float seconds) override {
        // One frame may hold several rounds: with rounds of 0.1 and a frame of 0.25, two are
        // completed and the third begins with 0.05. A count of zero runs nothing and gives back
        // all the seconds.
        while (!_times || _done < *_times) {
            if (run.stopped) return std::nullopt;
            const auto left = _action->step(run, seconds);
            if (!left) return std::nullopt;
            if (_times) ++_done;
            // An endless repeat of something instant runs once a frame.
            if (!_times && *left >= seconds) return std::nullopt;
            seconds = *left;
        }
        // Starts the count again, for a repeat that is itself inside a repeat.
        _done = 0;
        return seconds;
    }

    void interrupt() override { _action->interrupt(); }

private:
    std::optional<int> _times;
    ActionPtr _action;
    int _done = 0;
};

ActionPtr instant(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

}  // namespace

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr place(Vec2 position) {
    return instant([position](Node& node) { node.set_position(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.set_visible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.set_visible(false); });
}

ActionPtr remove_self() {
    return instant(&Node::remove);
}

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

// Sets positions on a line fixed at the start, so the next update overwrites any other movement of
// the node. move_by keeps such movements.
ActionPtr move_to(float seconds, Vec2 position, Ease ease) {
    return tween_from(seconds, ease, &Node::position,
                      [=](Node& node, Vec2 from, float t) { node.set_position(lerp(from, position, t)); });
}

ActionPtr move_by(float seconds, Vec2 offset, Ease ease) {
    return std::make_unique<MoveBy>(seconds, offset, ease);
}

ActionPtr bezier_to(float seconds, Vec2 control_1, Vec2 control_2, Vec2 end, Ease ease) {
    return tween_from(seconds, ease, &Node::position, [=](Node& node, Vec2 from, float t) {
        // A cubic curve, found by repeated interpolation between neighbouring points. For x values
        // 0, 0, 100, 100 and t = 0.5, `middle` is 50, the two points beside it are 25 and 75, and
        // the node is put at 50.
        const Vec2 middle = lerp(control_1, control_2, t);
        node.set_position(
            lerp(lerp(lerp(from, control_1, t), middle, t), lerp(middle, lerp(control_2, end, t), t), t));
    });
}

ActionPtr scale_to(float seconds, Vec2 scale, Ease ease) {
    return tween_from(seconds, ease, &Node::scale,
                      [=](Node& node, Vec2 from, float t) { node.set_scale(lerp(from, scale, t)); });
}

ActionPtr scale_to(float seconds, float scale, Ease ease) {
    return scale_to(seconds, {scale, scale}, ease);
}

ActionPtr rotate_to(float seconds, float degrees, Ease ease) {
    return tween_from(seconds, ease, &Node::rotation, [=](Node& node, float from, float t) {
        // Takes the shorter way round, since std::remainder gives a difference between -180 and
        // 180. From 350 to 10 the difference is -340, which becomes 20, so the angle runs from -10
        // up to 10. At t = 1 it is exactly `degrees`.
        node.set_rotation(degrees - std::remainder(degrees - from, 360.f) * (1 - t));
    });
}

ActionPtr rotate_by(float seconds, float degrees, Ease ease) {
    // The full angle is kept here, so 720 turns the node twice.
    return tween_from(seconds, ease, &Node::rotation,
                      [=](Node& node, float from, float t) { node.set_rotation(from + degrees * t); });
}

ActionPtr turn(float seconds, float from_degrees, float to_degrees) {
    // Starts from the given angle, whatever turn the node has at that moment.
    return tween(seconds, from_degrees, to_degrees, &Node::set_turn);
}

ActionPtr fade_to(float seconds, float opacity, Ease ease) {
    return tween_from(seconds, ease, &Node::opacity, [=](Node& node, float from, float t) {
        node.set_opacity(std::lerp(from, opacity, t));
    });
}

ActionPtr fade_in(float seconds) {
    // Opacity runs up to 255. The fade sets out from the node's present opacity, so a node to be
    // faded in from nothing must be made transparent first.
    return fade_to(seconds, 255);
}

ActionPtr fade_out(float seconds) {
    return fade_to(seconds, 0);
}

ActionPtr tween(float seconds, float from, float to, std::function<void(Node&, float)> apply, Ease ease) {
    // The reader ignores the node and gives the fixed `from`, so each run of the tween begins at
    // the same value.
    return tween_from(
        seconds, ease, [from](Node&) { return from; },
        [to, apply = std::move(apply)](Node& node, float start, float t) {
            apply(node, std::lerp(start, to, t));
        });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    // Never ends by itself, so a step placed after it in a sequence is not reached.
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine::act
