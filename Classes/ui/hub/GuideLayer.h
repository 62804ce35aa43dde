// The tutorial's overlay: a veil with a hole over the button to press, and a dialogue box. There is one for
// the whole run, and it moves from hub to hub.
#pragma once

#include <deque>

#include "Classes/data/GuideData.h"
#include "Classes/ui/kit/Ui.h"

class GuideLayer : public Layer {
public:
    // The overlay, at the signed-in role's progress. None if it cannot be built.
    static std::shared_ptr<GuideLayer> guide_layer();
    // For a log-out: the screens that a guide on show points at will not be open at the next log-on.
    static void forget_role();

    bool init() override;

    // Fires the next guide, if it waits for that guide_trigger and value.
    void act(int trigger, int value);
    // Reports that guide as done ahead of its trigger, in case the game ends on the way there. It still
    // fires.
    void save_step_info(int trigger, int value);

    // From a guide's firing until its last step has been left.
    bool is_showing() const { return _showing; }

protected:
    void onEnter() override;

private:
    static std::shared_ptr<GuideLayer>& _overlay();
    void _follow_role();
    const GuideData::Step* _guide_waiting_for(int trigger, int value) const;
    static void go_to_ui(int display_ui);

    void draw_ui();
    void draw_color_rect(const Rect& rect, std::string_view png);
    void _draw_dialog(const GuideData::Dialog& dialog);
    void _start_fight(int stage);

    // Tells whether the touch is swallowed.
    bool _touch_began(Vec2 location);
    void goto_next_step();
    void _draw_after_delay();
    void clear();

    std::string _role_id;
    int _guide_id = 0;                       // the next to fire
    std::deque<GuideData::StepData> _steps;  // the front one is on show, or waits for its turn
    float _delay = 0;                        // before the front one
    bool _can_advance = true;
    bool _showing = false;

    Node* _container = nullptr;
    Armature* _finger = nullptr;
    engine::Subscription _touches;
};
