/*
 * Carries one touch from its beginning to its end or cancellation. begin() looks for a taker and
 * leaves it in _listener or _holder; move(), end() and cancel() then pass events on to that taker,
 * and the ancestors of a holding node hear of them before the node does. Handlers may change the
 * scene or call back in here, so members are copied or emptied before a call, and the holder is
 * checked again once the ancestors have been told.
 */
#include "Engine/scene/TouchDispatcher.h"

#include <ranges>

#include "Engine/scene/Director.h"

namespace engine {
namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

// The reverse of the drawing order.
void collect_touchable(Node& node, Nodes& found) {
    // A hidden or disabled node keeps its whole subtree from touches, not just itself.
    if (!node.is_visible() || !node.is_enabled()) return;
    bool own_turn_taken = !node.is_touchable();
    // Iterators, not views::reverse, which clang 14 cannot take from this standard library.
    const std::span<Node* const> children = node.children_by_z();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The node's own turn comes before its first child with a negative z. With children at z
        // 2, 0 and -1 the order is 2, 0, the node, -1. An untouchable node starts with its turn
        // taken, so it is passed over while its children are still searched.
        if ((*child)->z() < 0 && !std::exchange(own_turn_taken, true))
            found.push_back(node.shared_from_this());
        collect_touchable(**child, found);
    }
    if (!own_turn_taken) found.push_back(node.shared_from_this());
}

Nodes touchable_nodes(Node* root) {
    Nodes found;
    if (root) collect_touchable(*root, found);
    return found;
}

}  // namespace

void TouchDispatcher::begin(Vec2 location) {
    // Before _touch is overwritten, so that the former taker is cancelled with its own touch.
    cancel();
    _touch = {location, location, location};
    Director& director = Director::instance();
    contain_failure([&] {
        if (_offer_to_nodes(&director.overlay())) return;
        _listener =
            _listeners.offer([this](const TouchListener& listener) { return listener.began(_touch); });
        if (!_listener) _offer_to_nodes(director.running_scene());
    });
}

bool TouchDispatcher::_offer_to_nodes(Node* root) {
    for (const auto& node : touchable_nodes(root)) {
        // An earlier node may have acted on the touch and changed the scene before it declined.
        if (!node->is_touchable() || !node->can_take_input() || !node->onTouchBegan(_touch)) continue;
        _holder = node;
        // The chain is recorded once, so later events go to the same ancestors even if the holder
        // has since left the tree.
        for (Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
            _ancestors.emplace_back(*ancestor);
        }
        _tell_ancestors(TouchPhase::began);
        return true;
    }
    return false;
}

void TouchDispatcher::move(Vec2 location) {
    _advance_to(location);
    contain_failure([this] {
        // The local copy keeps the entry alive should its callback cancel the touch and empty
        // _listener.
        if (const auto entry = _listener; entry && entry->active && entry->listener.moved) {
            entry->listener.moved(_touch);
        }
        const bool dragged = _tell_ancestors(TouchPhase::moved);
        drop_vanished_holder();
        if (!_holder) return;
        if (dragged) {
            // An ancestor has claimed the touch as a drag. The node lets go, but _ancestors stays
            // filled, so the ancestors go on hearing moves and the end.
            std::exchange(_holder, nullptr)->onTouchCancelled(_touch);
        } else {
            const auto holder = _holder;
            holder->onTouchMoved(_touch);
        }
    });
}

void TouchDispatcher::end(Vec2 location) {
    _advance_to(location);
    _finish(TouchPhase::ended);
}

void TouchDispatcher::cancel() {
    _finish(TouchPhase::cancelled);
}

void TouchDispatcher::_finish(TouchPhase phase) {
    const bool ended = phase == TouchPhase::ended;
    contain_failure([&] {
        // Emptied before the callback runs, so that a cancel() from inside it cannot reach the
        // listener again.
        if (const auto entry = std::exchange(_listener, nullptr); entry && entry->active) {
            const auto& callback = ended ? entry->listener.ended : entry->listener.cancelled;
            if (callback) callback(_touch);
        }
        _tell_ancestors(phase);
    });
    _ancestors.clear();
    // A holder that can no longer take input hears onTouchLost here, and then neither ended nor
    // cancelled.
    drop_vanished_holder();
    if (const auto holder = std::exchange(_holder, nullptr)) {
        contain_failure([&] { ended ? holder->onTouchEnded(_touch) : holder->onTouchCancelled(_touch); });
    }
}

void TouchDispatcher::_advance_to(Vec2 location) {
    _touch.previous = std::exchange(_touch.location, location);
}

bool TouchDispatcher::_tell_ancestors(TouchPhase phase) {
    bool dragged = false;
    // Walks a copy, because a handler that cancels the touch clears _ancestors.
    for (const auto ancestors = _ancestors; const auto& ancestor : ancestors) {
        if (!ancestor) continue;
        // One that has vanished is only told to let go.
        const TouchPhase told = ancestor->can_take_input() ? phase : TouchPhase::cancelled;
        // No short cut: the ancestors further up hear the event even after a nearer one has
        // answered true.
        dragged |= ancestor->onChildTouch(told, _touch);
    }
    return dragged;
}

void TouchDispatcher::drop_vanished_holder() {
    if (!_holder || _holder->can_take_input()) return;
    contain_failure([lost = std::exchange(_holder, nullptr)] { lost->onTouchLost(); });
}

void TouchDispatcher::wheel(Vec2 location, Vec2 notches) {
    const auto offer_to_nodes = [&](Node* root) {
        for (const auto& node : touchable_nodes(root)) {
            if (!node->hit_test(location)) continue;
            Node* taker = node.get();
            while (taker && !taker->onWheel(notches)) taker = taker->parent();
            // True even if nobody up the chain took the wheel: the topmost node hit ends the
            // search, so nothing beneath it scrolls.
            return true;
        }
        return false;
    };
    const auto blocks = [](const TouchListener& listener) {
        return listener.blocks_wheel && listener.blocks_wheel();
    };
    Director& director = Director::instance();
    contain_failure([&] {
        if (!offer_to_nodes(&director.overlay()) && !_listeners.offer(blocks))
            offer_to_nodes(director.running_scene());
    });
}

}  // namespace engine
