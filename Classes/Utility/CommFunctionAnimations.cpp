// The members of CommFunction that animate nodes.
#include "Classes/Utility/CommFunction.h"
#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float feedback_seconds = 0.1f;
constexpr float pressed_scale = 0.9f;

// Ends at full size even if it is cut short, or a table would reuse a cell that is still shrunk.
class SpringBack : public Action {
public:
    // Keeps a reference, so the node has to outlive the action.
    explicit SpringBack(Node& node) : _node(node) {}

    std::optional<float> step(const ActionRun& run, float seconds) override {
        return _growth->step(run, seconds);
    }
    void interrupt() override { _node.set_scale(1); }

private:
    Node& _node;
    ActionPtr _growth = act::scale_to(feedback_seconds, 1);
};

}  // namespace

bool CommFunction::scale(Node& sender, TouchPhase phase) {
    constexpr int feedback_tag = -2;
    // A move leaves the running feedback alone.
    if (phase == TouchPhase::moved) return false;
    // Shrinking and growing share one tag, so a new phase replaces the last feedback instead of
    // competing with it for the scale.
    sender.stop_action(feedback_tag);
    sender.run(phase == TouchPhase::began ? act::scale_to(feedback_seconds, pressed_scale)
                                          : std::make_unique<SpringBack>(sender),
               feedback_tag);
    // Phases other than began and moved all let the sender grow back, but only a real release
    // tells the caller to act.
    return phase == TouchPhase::ended;
}

void CommFunction::scale(Node& sender) {
    // Runs without the feedback tag, so the press feedback does not stop it.
    sender.run(act::sequence(act::scale_to(0.12f, 0.85f), act::scale_to(0.12f, 1)));
}

void CommFunction::layer_enter_animation(Node& layer, Node* backdrop) {
    if (backdrop) backdrop->set_opacity(0);
    // The first step takes no time and only sets the starting size of 0.8. The layer then
    // overshoots to 1.2 and settles at full size after 0.3 seconds.
    layer.run(act::sequence(act::scale_to(0, 0.8f), act::scale_to(0.2f, 1.2f), act::scale_to(0.1f, 1)));
}

void CommFunction::layer_exit_animation(Node& layer, Node* backdrop) {
    if (backdrop) backdrop->set_color(colors::white);
    // Removal has to be the last step, so that the layer stays on screen for the 0.3 seconds of
    // the animation.
    layer.run(act::sequence(act::scale_to(0.1f, 1.2f), act::scale_to(0.2f, 0.8f), act::remove_self()));
}
