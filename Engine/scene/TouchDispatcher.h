// Hands a touch to the first who takes it: the overlay, then the listeners by priority, then the scene's
// nodes from the topmost down.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/scene/ListenerList.h"
#include "Engine/scene/Node.h"

namespace engine {

class TouchDispatcher {
public:
    // A lower priority hears the touch sooner. The listener works in every scene while the handle lives.
    Subscription listen(int priority, TouchListener listener) {
        return _listeners.add(priority, std::move(listener));
    }

    void begin(Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

    // Goes to the topmost touchable node under the pointer, then up through its ancestors. Positive notches
    // are to the right and away from the player. A listener can keep it from the scene.
    void wheel(Vec2 location, Vec2 notches);

    // Takes the touch from a node that has been hidden, disabled or removed, even if it should come back.
    void drop_vanished_holder();

    // The node that has the touch now. None if a listener took it, or nobody.
    Node* holder() const { return _holder.get(); }

private:
    bool _offer_to_nodes(Node* root);
    void _advance_to(Vec2 location);
    bool _tell_ancestors(TouchPhase phase);
    void _finish(TouchPhase phase);

    ListenerList<TouchListener> _listeners;
    Touch _touch;
    std::shared_ptr<ListenerList<TouchListener>::Entry> _listener;
    std::shared_ptr<Node> _holder;
    std::vector<NodeRef<Node>> _ancestors;  // nearest first
};

}  // namespace engine
