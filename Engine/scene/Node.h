// The scene tree's building block: a box with a transform, children, actions, timers and touch hooks.
//
// A parent owns its children. A removed node lives until the frame's end, so code may remove its own node
// and go on running. To keep a node longer hold its shared_ptr; to watch one that may go, hold a NodeRef.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/actions/ActionRunner.h"
#include "Engine/io/Subscription.h"
#include "Engine/scene/BuildError.h"
#include "Engine/scene/DrawList.h"
#include "Engine/scene/Touch.h"

namespace engine {

inline constexpr int no_tag = -1;

// A class's name without its namespace, for the log and the driver.
std::string class_name(const std::type_info& type);

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Builds the node's content, once, right after construction: see make() and add().
    virtual bool init() { return true; }

    // ---- The tree

    // Makes a child. Throws BuildError if its init() fails, which fails this node's own init() in turn.
    template <std::derived_from<Node> T, class... Args>
    T& add(Args&&... args);

    // Takes the child from the parent that it has, if any.
    template <std::derived_from<Node> T>
    T& add_child(std::shared_ptr<T> child) {
        T& added = *child;
        _adopt(std::move(child));
        return added;
    }

    // Leaves the parent. The actions, timers and updates of the node and of all below it are cancelled.
    void remove();
    // Removes the first child with that tag, if there is one.
    void remove_child(int tag);
    void remove_children();

    Node* parent() const { return _parent; }
    // In order of adding. Copy the list before a loop that adds or removes children.
    std::span<const std::shared_ptr<Node>> children() const { return _children; }
    std::span<Node* const> children_by_z() const;
    bool is_on_stage() const { return _on_stage; }

    // The first direct child with that tag, if it is a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(_child(tag));
    }

    // The nearest T of that name below this node, or none.
    template <class T = Node>
    T* find(std::string_view name) const {
        return static_cast<T*>(
            _find(name, [](const Node* node) { return dynamic_cast<const T*>(node) != nullptr; }));
    }

    // The same for a widget that the layout must have: throws BuildError without it.
    template <class T = Node>
    T& get(std::string_view name) const {
        if (T* found = find<T>(name)) return *found;
        _throw_missing(name, typeid(T));
    }

    // ---- Identity

    const std::string& name() const { return _props.name; }
    Node& set_name(std::string name) { return _set(_props.name, std::move(name)); }
    int tag() const { return _props.tag; }
    Node& set_tag(int tag) { return _set(_props.tag, tag); }
    // The layout file that the node came from. The characters must outlive the node.
    std::string_view origin() const { return _props.origin; }
    Node& set_origin(std::string_view file) { return _set(_props.origin, file); }

    // ---- Place. A position is that of the anchor, measured from the parent's lower left corner.

    Vec2 position() const { return _props.position; }
    Node& set_position(Vec2 position) { return _set(_props.position, position); }
    Node& set_x(float x) { return _set(_props.position.x, x); }
    Node& set_y(float y) { return _set(_props.position.y, y); }
    Vec2 anchor() const { return _props.anchor; }
    Node& set_anchor(Vec2 fractions) { return _set(_props.anchor, fractions); }
    Size size() const { return _props.size; }
    // A size that is set stays, whatever picture or text the node is given later.
    Node& set_size(Size size);
    Vec2 scale() const { return _props.scale; }
    Node& set_scale(Vec2 scale) { return _set(_props.scale, scale); }
    Node& set_scale(float scale) { return set_scale({scale, scale}); }
    float rotation() const { return _props.rotation; }
    Node& set_rotation(float degrees) { return _set(_props.rotation, degrees); }
    // Degrees about the vertical axis: edge-on at 90, mirrored at 180.
    float turn() const { return _props.turn; }
    Node& set_turn(float degrees) { return _set(_props.turn, degrees); }
    int z() const { return _props.z; }
    Node& set_z(int z);

    // The middle of the node in its own coordinates: where a child goes to be centred on it.
    Vec2 center() const { return _props.size.center(); }
    // The node's box in its parent's coordinates, and in the design area's.
    Rect box() const { return local_transform().apply(Rect{{}, size()}); }
    Rect world_box() const { return world_transform().apply(Rect{{}, size()}); }
    Vec2 to_world(Vec2 local) const { return world_transform().apply(local); }
    Vec2 to_local(Vec2 world) const { return world_transform().inverse().value_or(Affine{}).apply(world); }
    Affine local_transform() const;
    Affine world_transform() const;

    // ---- Look

    bool is_visible() const { return _props.visible; }
    Node& set_visible(bool visible) { return _set(_props.visible, visible); }
    // The tint, or a text's colour. It does not pass to children.
    Color color() const { return _props.color; }
    Node& set_color(Color color) { return _set(_props.color, color); }
    // 0 to 255. It passes to the children only where it cascades.
    float opacity() const { return _props.opacity; }
    Node& set_opacity(float opacity) { return _set(_props.opacity, std::clamp(opacity, 0.f, 255.f)); }
    Node& set_cascade_opacity(bool cascade) { return _set(_props.cascade_opacity, cascade); }
    Node& set_clip(bool clip) { return _set(_props.clip, clip); }
    // What drawing and touches of the node and all below it are cut to, in its own coordinates.
    virtual std::optional<Rect> clip_box() const;

    // ---- Input

    // A disabled node still draws, but neither it nor anything below it gets input.
    bool is_enabled() const { return _props.enabled; }
    Node& set_enabled(bool enabled) { return _set(_props.enabled, enabled); }
    // Only a touchable node is offered touches. Its children are, either way.
    bool is_touchable() const { return _props.touchable; }
    Node& set_touchable(bool touchable) { return _set(_props.touchable, touchable); }
    // On stage, with no hidden or disabled node from here up.
    bool can_take_input() const;
    // Whether a design point lies in the node's box and inside every clip above it.
    virtual bool hit_test(Vec2 world) const;

    // ---- Time. What is begun off stage waits until the node enters.

    void run(ActionPtr action, int tag = no_tag);
    void stop_action(int tag) { _actions.stop(tag); }
    void stop_actions() { _actions.stop_all(); }
    bool has_actions() const { return !_actions.is_idle(); }

    // Timers go by name: setting one again replaces it.
    void after(std::string name, float delay, std::function<void()> callback);
    void every(std::string name, float interval, std::function<void()> callback,
               std::optional<float> first_delay = {});
    void cancel_timer(std::string name) { _timers.stop(std::move(name)); }

    // Whether update() is called every frame.
    void schedule_update(bool on = true);

    // Calls `subscribe` each time the node enters, and drops its result each time the node leaves.
    void while_on_stage(std::function<Subscription()> subscribe);

protected:
    // Copies what the node looks like, for clones: no parent, children, actions or subscriptions.
    Node(const Node& other) : enable_shared_from_this(other), _props(other._props) {}

    // A node enters before its children and leaves after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    // The scene that the node entered with is in full view.
    virtual void onTransitionFinished() {}
    virtual void onSizeChanged() {}
    virtual void onChildrenChanged() {}
    virtual void update(float /*seconds*/) {}

    // Draws the node itself, in front of its children of negative z and behind the others.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}

    // Returning true takes the touch, and nobody else gets it.
    virtual bool onTouchBegan(const Touch& touch) { return hit_test(touch.location); }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    // The node was hidden, disabled or removed mid-touch. It should tidy up and tell nobody.
    virtual void onTouchLost() {}
    // A node below has the touch. Returning true for a move makes it this node's drag: the node below is
    // cancelled, and this hook goes on being called to the touch's end.
    virtual bool onChildTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }
    virtual bool onWheel(Vec2 /*notches*/) { return false; }

    // For motion that is part of what a node is, such as an animation or a list's glide. Unlike update(),
    // it is not cancelled by removal: it goes on when the node is on stage again.
    void set_advancing(bool on);
    virtual void advance(float /*seconds*/) {}

    // Takes the size of the node's picture or text, unless a size has been set.
    void fit_content(Size size);
    bool has_fixed_size() const { return _props.fixed_size; }

    // Shifts all children, as scrolling does, without changing their positions.
    Vec2 child_offset() const { return _props.child_offset; }
    void set_child_offset(Vec2 offset) { _props.child_offset = offset; }

    // Makes the position that of the lower left corner, with the anchor only the pivot of scale and rotation.
    void place_by_corner() { _props.placed_by_corner = true; }

private:
    friend class Director;
    friend class TouchDispatcher;

    struct Properties {
        std::string name;
        std::string_view origin;
        int tag = no_tag;
        int z = 0;
        Vec2 position;
        Vec2 anchor;
        Vec2 child_offset;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        float turn = 0;
        float opacity = 255;
        Color color;
        bool visible = true;
        bool enabled = true;
        bool touchable = false;
        bool cascade_opacity = false;
        bool clip = false;
        bool fixed_size = false;
        bool placed_by_corner = false;
    };

    struct StageSubscription {
        std::function<Subscription()> subscribe;
        Subscription held;
    };

    template <class T>
    Node& _set(T& property, T value) {
        property = std::move(value);
        return *this;
    }

    void _adopt(std::shared_ptr<Node> child);
    Node* _child(int tag) const;
    Node* _find(std::string_view name, bool (*is_wanted_class)(const Node*)) const;
    [[noreturn]] void _throw_missing(std::string_view name, const std::type_info& type) const;
    void _resize(Size size);

    template <class Visit>
    void _for_each_remaining_child(Visit visit);
    void _enter();
    void _exit();
    void _finish_transition();
    void _cancel_work();

    bool _has_work() const;
    void _wake();
    void _tick(float seconds);
    void _visit(DrawList& list, const DrawState& inherited);

    Properties _props;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    mutable std::vector<Node*> _children_by_z;  // emptied when it is out of date
    ActionRunner _actions;
    ActionRunner _timers;
    std::vector<StageSubscription> _stage_subscriptions;
    bool _on_stage = false;
    bool _leaving = false;
    bool _updating = false;
    bool _advancing = false;
    bool _awake = false;  // in the director's list of nodes to tick
};

// Constructs a node and runs its init(). A failure is logged and gives none.
template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    bool built = false;
    contain_failure([&] { built = static_cast<Node&>(*node).init(); });
    return built ? node : nullptr;
}

template <std::derived_from<Node> T, class... Args>
T& Node::add(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    if (!static_cast<Node&>(*node).init()) throw BuildError("cannot build " + class_name(typeid(T)));
    return add_child(std::move(node));
}

// A pointer to a node that becomes empty when the node is destroyed.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : _node(&node), _life(node.weak_from_this()) {}
    NodeRef(T* node) : _node(node), _life(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}

    T* get() const { return _life.expired() ? nullptr : _node; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* _node = nullptr;
    std::weak_ptr<Node> _life;
};

// A node that covers the design area and scales about its middle.
class Layer : public Node {
public:
    Layer() {
        set_size(design_size).set_anchor({0.5f, 0.5f});
        place_by_corner();
    }
};

// The root of what is shown: see Director::replace_scene.
class Scene : public Layer {};

}  // namespace engine
