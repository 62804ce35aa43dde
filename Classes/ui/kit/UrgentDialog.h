// A dialog that hears every touch before anything else in the scene does, the tutorial included. Of two such
// dialogs, the one that came later, and lies on top, hears first.
#pragma once

#include "Classes/ui/kit/Screen.h"

class UrgentDialog : public Screen {
protected:
    // The button shrinks while it is held. A touch that ends on it acts, wherever it began.
    void add_choice(Node& button, std::function<void()> chosen);

    void onEnter() override;
    void onExit() override;

private:
    struct Choice {
        Node* button;
        std::function<void()> chosen;
    };

    const Choice* _choice_at(const Touch& touch) const;
    void _let_go();

    std::vector<Choice> _choices;
    const Choice* _held = nullptr;
    engine::Subscription _listener;
};
