// What floats over a unit: its hp bar, its numbers and words, the tag of its skill and its cry.
#pragma once

#include <cstdint>

#include "Classes/ui/kit/Ui.h"

struct MetaSkillBase;

// A bar's reading. It is 0 where there is nothing to fill.
float percent_of(std::int64_t part, std::int64_t whole);

// Unseen until it is shown.
class UnitHpBar : public Image {
public:
    UnitHpBar();

    void show();
    void run_between(float from_percent, float to_percent);

private:
    LoadingBar& _fill = add<LoadingBar>("life_top.png");
};

namespace sign {

// Floats by `offset`, fades and removes itself.
engine::ActionPtr float_away(float seconds, Vec2 offset);

// A heal, a wound or a critical wound.
std::shared_ptr<Node> hp_number(int delta, bool critical);
// What a substitute gives to an ally. None, and a line in the log, for an attribute that cannot be given.
std::shared_ptr<Node> bonus(int attribute, int points);
std::shared_ptr<Node> skill_tag(const MetaSkillBase& skill);
std::shared_ptr<Node> speech_bubble(const std::string& words);
// The lettering of those two, alone.
std::shared_ptr<Node> skill_name(const MetaSkillBase& skill);
std::shared_ptr<Node> speech(const std::string& words);

// Shifts a sign that is on stage until all of it is on the screen. Its child "tail" does not go sideways.
void keep_on_screen(Node& sign);

}  // namespace sign
