/*
 * Keeps the scene tree and carries stage entry, exit, ticks and drawing through it. Entering and
 * leaving recurse through the subtree, and a node with work to do puts itself in the Director's
 * list once it is on stage. Hooks may change the tree in the middle of a walk, so stage walks go
 * over copies and state is checked again after calls that can run outside code. World transforms
 * are worked out from the parent chain at each call, while the z order is cached and cleared when
 * children or their z change.
 */
#include "Engine/scene/Node.h"

#include <cxxabi.h>

#include <numbers>

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"

namespace engine {

std::string class_name(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips colons inside template arguments:
    // "engine::Box<std::string>" gives "Box<std::string>". With no colon, npos + 1 wraps to 0 and
    // the whole name stays.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

Node::~Node() {
    // Others may hold a child's shared_ptr, so it can outlive this node and must not keep a
    // dangling parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

// ---- The tree

void Node::_adopt(std::shared_ptr<Node> child) {
    child->remove();
    Node& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    _children_by_z.clear();
    onChildrenChanged();
    // A child added while this node is leaving stays off stage: the exit walk goes over a copy
    // made earlier and would never take it off again.
    if (_on_stage && !_leaving) added._enter();
}

void Node::remove() {
    if (!_parent) return;
    // Must come before the erase below, which may drop the last other owner while this node's code
    // is still running.
    Director::instance()._keep_until_frame_end(shared_from_this());
    // The parent is still set here, so exit hooks can reach it.
    _exit();
    // At once, since a table shows another row with the same widgets before the finger lifts.
    Director::instance().touches().drop_vanished_holder();
    // Comes after the exit, so work that an exit hook starts is cancelled too.
    _cancel_work();
    // An exit hook may have removed the node already.
    if (Node* const parent = std::exchange(_parent, nullptr)) {
        std::erase_if(parent->_children, [this](const auto& child) { return child.get() == this; });
        parent->_children_by_z.clear();
        parent->onChildrenChanged();
    }
}

void Node::remove_child(int tag) {
    if (Node* const found = _child(tag)) found->remove();
}

void Node::remove_children() {
    _for_each_remaining_child([](Node& child) { child.remove(); });
}

std::span<Node* const> Node::children_by_z() const {
    // Changes to the children or their z clear the cache, so a differing size means it must be
    // rebuilt. The stable sort keeps children of equal z in order of adding.
    if (_children_by_z.size() != _children.size()) {
        for (const auto& child : _children) _children_by_z.push_back(child.get());
        std::ranges::stable_sort(_children_by_z, {}, &Node::z);
    }
    return _children_by_z;
}

Node* Node::_child(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::_find(std::string_view name, bool (*is_wanted_class)(const Node*)) const {
    // Breadth first, so a match nearer to this node wins. The loop goes by index because push_back
    // may move the queue's elements.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->name() == name && is_wanted_class(child.get())) return child.get();
            if (!child->_children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::_throw_missing(std::string_view name, const std::type_info& type) const {
    const Node* source = this;
    // A node without an origin borrows that of its first child, or of that one's first child and
    // so on, so that the message can name a file.
    while (source->_props.origin.empty() && !source->_children.empty())
        source = source->_children.front().get();
    throw BuildError(concat(source->_props.origin, ": no ", class_name(type), " \"", name, "\" below \"",
                            _props.name.empty() ? class_name(typeid(*this)) : _props.name, "\""));
}

// ---- The stage

// Hooks may add and remove children, so this walks a copy and skips those that have left meanwhile.
template <class Visit>
void Node::_for_each_remaining_child(Visit visit) {
    for (const auto children = _children; const auto& child : children) {
        if (child->_parent == this) visit(*child);
    }
}

void Node::_enter() {
    // A child added in the parent's onEnter() has already entered through _adopt() when the
    // parent's walk reaches it.
    if (_on_stage) return;
    // Set before the hook, so that children added there enter at once and work begun there wakes
    // the node.
    _on_stage = true;
    for (StageSubscription& subscription : _stage_subscriptions) subscription.held = subscription.subscribe();
    _wake();
    contain_failure([this] { onEnter(); });
    _for_each_remaining_child([this](Node& child) {
        // A child's hook may take this node off stage; the remaining children then must not enter.
        if (_on_stage) child._enter();
    });
}

void Node::_exit() {
    // While the children leave, one of their hooks may remove this node, which calls _exit()
    // again; _leaving turns that call into nothing.
    if (!_on_stage || _leaving) return;
    _leaving = true;
    _for_each_remaining_child([](Node& child) { child._exit(); });
    _leaving = false;
    _on_stage = false;
    for (StageSubscription& subscription : _stage_subscriptions) subscription.held.reset();
    contain_failure([this] { onExit(); });
}

void Node::_finish_transition() {
    if (!_on_stage) return;
    contain_failure([this] { onTransitionFinished(); });
    _for_each_remaining_child([](Node& child) { child._finish_transition(); });
}

void Node::while_on_stage(std::function<Subscription()> subscribe) {
    Subscription held = _on_stage ? subscribe() : Subscription();
    _stage_subscriptions.push_back({std::move(subscribe), std::move(held)});
}

// ---- Place

Node& Node::set_size(Size size) {
    // Set before resizing, so that a fit_content() called from onSizeChanged() cannot replace the
    // size.
    _props.fixed_size = true;
    _resize(size);
    return *this;
}

void Node::fit_content(Size size) {
    if (!_props.fixed_size) _resize(size);
}

void Node::_resize(Size size) {
    if (std::exchange(_props.size, size) != size) onSizeChanged();
}

Node& Node::set_z(int z) {
    if (std::exchange(_props.z, z) != z && _parent) _parent->_children_by_z.clear();
    return *this;
}

Affine Node::local_transform() const {
    const Vec2 pivot = _props.size.at(_props.anchor);
    Vec2 scale = _props.scale;
    // A turn of 60 halves the width, 90 flattens it to about nothing, and 180 gives a factor of
    // -1, which mirrors the node.
    if (_props.turn != 0) scale.x *= std::cos(_props.turn * std::numbers::pi_v<float> / 180);
    // Adding the pivot to a corner position puts the unscaled, unrotated lower left corner exactly
    // on that position.
    return Affine::place(_props.placed_by_corner ? _props.position + pivot : _props.position, scale,
                         _props.rotation, pivot);
}

Affine Node::world_transform() const {
    if (!_parent) return local_transform();
    // The rightmost transform applies first: own place, then the parent's child offset, then the
    // parent's world transform.
    return _parent->world_transform().shifted(_parent->child_offset()) * local_transform();
}

// ---- Input

std::optional<Rect> Node::clip_box() const {
    return _props.clip ? std::optional(Rect{{}, size()}) : std::nullopt;
}

bool Node::can_take_input() const {
    return _on_stage && _props.visible && _props.enabled && (!_parent || _parent->can_take_input());
}

bool Node::hit_test(Vec2 world) const {
    const auto to_own = world_transform().inverse();
    // A node flattened by a scale of 0 has no inverse and cannot be hit.
    if (!to_own || !Rect{{}, size()}.contains(to_own->apply(world))) return false;
    // Starts at the node itself, so its own clip counts too. Each clip is tested in its owner's
    // coordinates.
    for (const Node* node = this; node; node = node->_parent) {
        const auto clip = node->clip_box();
        if (clip && !clip->contains(node->to_local(world))) return false;
    }
    return true;
}

// ---- Time

void Node::run(ActionPtr action, int tag) {
    _actions.add(std::move(action), tag, Director::instance()._first_tick_of_new_work());
    _wake();
}

void Node::after(std::string name, float delay, std::function<void()> callback) {
    _timers.stop(name);
    _timers.add(act::sequence(act::delay(delay), std::move(callback)), std::move(name),
                Director::instance()._first_tick_of_new_work());
    _wake();
}

void Node::every(std::string name, float interval, std::function<void()> callback,
                 std::optional<float> first_delay) {
    _timers.stop(name);
    // The first delay runs once, then callback and interval alternate. An interval of 2 with a
    // first delay of 0.5 calls at about 0.5, 2.5 and 4.5 seconds; without a first delay, at about
    // 2, 4 and 6.
    _timers.add(act::sequence(act::delay(first_delay.value_or(interval)),
                              act::forever(act::sequence(std::move(callback), act::delay(interval)))),
                std::move(name), Director::instance()._first_tick_of_new_work());
    _wake();
}

void Node::schedule_update(bool on) {
    _updating = on;
    _wake();
}

void Node::set_advancing(bool on) {
    _advancing = on;
    _wake();
}

void Node::_cancel_work() {
    _actions.abandon();
    _timers.stop_all();
    // _advancing is left alone, so that _enter() can wake the node for that motion later.
    _updating = false;
    _for_each_remaining_child([](Node& child) { child._cancel_work(); });
}

bool Node::_has_work() const {
    return _on_stage && (_updating || _advancing || !_actions.is_idle() || !_timers.is_idle());
}

void Node::_wake() {
    // _awake keeps a node from being listed twice. Off stage _has_work() is false, so the call is
    // harmless there and _enter() repeats it.
    if (_awake || !_has_work()) return;
    _awake = true;
    Director::instance()._awake.push_back(shared_from_this());
}

void Node::_tick(float seconds) {
    const std::uint64_t tick = Director::instance()._tick_count;
    // Each step may remove the node, so the stage is checked again before the next one.
    if (_on_stage) _actions.step(*this, seconds, tick);
    if (_on_stage) _timers.step(*this, seconds, tick);
    if (_on_stage && _advancing) contain_failure([&] { advance(seconds); });
    if (_on_stage && _updating) contain_failure([&] { update(seconds); });
}

// ---- Drawing

void Node::_visit(DrawList& list, const DrawState& inherited) {
    if (!_props.visible) return;
    const DrawState own{inherited.transform * local_transform(), inherited.opacity * _props.opacity / 255};
    // Without cascading the children start again from 1, so a fade inherited from further up stops
    // here as well. With it, 0.5 inherited and an own opacity of 51 give them 0.1.
    const DrawState for_children{own.transform.shifted(child_offset()),
                                 _props.cascade_opacity ? own.opacity : 1};

    const auto clip = clip_box();
    // Uses the transform without the child offset, so the clip stays in place while the children
    // scroll.
    if (clip) list.push_clip(*clip, own.transform);
    // This span looks into the cached order, so drawing must not add or remove children of this
    // node or change their z.
    const auto children = children_by_z();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) (*child)->_visit(list, for_children);
    // A fully transparent node skips only its own drawing; its children may still show if opacity
    // does not cascade.
    if (own.opacity > 0) draw(list, own);
    for (; child != children.end(); ++child) (*child)->_visit(list, for_children);
    if (clip) list.pop_clip();
}

}  // namespace engine
