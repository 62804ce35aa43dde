/*
 * Listens to touches at a priority ahead of earlier dialogs, from entering the stage to leaving
 * it. A touch is matched against the choices twice, at its start for the shrinking and at its end
 * for the action. Two counters shared by all such dialogs settle their order.
 */
#include "Classes/ui/kit/UrgentDialog.h"

#include "Classes/Utility/CommFunction.h"

namespace {

constexpr int touch_priority = -255;
// How many are on stage, and how far above the first the last one's priority has gone.
int on_stage = 0;
int raised = 0;

}  // namespace

void UrgentDialog::add_choice(Node& button, std::function<void()> chosen) {
    // Add choices before a touch is held: _held points into this vector, which may move its
    // elements as it grows.
    _choices.push_back({&button, std::move(chosen)});
}

void UrgentDialog::onEnter() {
    const auto began = [this](const Touch& touch) {
        _held = _choice_at(touch);
        if (_held) CommFunction::scale(*_held->button, TouchPhase::began);
        return true;
    };
    const auto ended = [this](const Touch& touch) {
        const Choice* const choice = _choice_at(touch);
        _let_go();
        // The held button is restored first, since the action may close the dialog.
        if (choice) choice->chosen();
    };
    ++on_stage;
    // The first dialog listens at -255, the second at -256. If the first leaves, a third still
    // gets -257, ahead of the second.
    _listener = Director::instance().touches().listen(touch_priority - raised++,
                                                      {.began = began,
                                                       .ended = ended,
                                                       .cancelled = [this](const Touch&) { _let_go(); },
                                                       .blocks_wheel = [] { return true; }});
}

void UrgentDialog::onExit() {
    _listener.reset();
    // Reset only when none is left; stepping back earlier could give two dialogs the same
    // priority.
    if (--on_stage == 0) raised = 0;
}

const UrgentDialog::Choice* UrgentDialog::_choice_at(const Touch& touch) const {
    const auto found = std::ranges::find_if(
        _choices, [&](const Choice& choice) { return choice.button->hit_test(touch.location); });
    return found != _choices.end() ? &*found : nullptr;
}

void UrgentDialog::_let_go() {
    if (const Choice* held = std::exchange(_held, nullptr))
        CommFunction::scale(*held->button, TouchPhase::ended);
}
