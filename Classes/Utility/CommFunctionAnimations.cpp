// The members of CommFunction that animate nodes.
#include "Classes/Utility/CommFunction.h"
#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"

using namespace engine;

bool CommFunction::scale(Node& sender, TouchPhase phase) {
    constexpr int feedback_tag = -2;
    if (phase == TouchPhase::moved) return false;
    sender.stop_action(feedback_tag);
    sender.run(act::scale_to(0.1f, phase == TouchPhase::began ? 0.9f : 1), feedback_tag);
    return phase == TouchPhase::ended;
}

void CommFunction::scale(Node& sender) {
    sender.run(act::sequence(act::scale_to(0.12f, 0.85f), act::scale_to(0.12f, 1)));
}

void CommFunction::layer_enter_animation(Node& layer, Node* backdrop) {
    if (backdrop) backdrop->set_opacity(0);
    layer.run(act::sequence(act::scale_to(0, 0.8f), act::scale_to(0.2f, 1.2f), act::scale_to(0.1f, 1)));
}

void CommFunction::layer_exit_animation(Node& layer, Node* backdrop) {
    if (backdrop) backdrop->set_color(colors::white);
    layer.run(act::sequence(act::scale_to(0.1f, 1.2f), act::scale_to(0.2f, 0.8f), act::remove_self()));
}
