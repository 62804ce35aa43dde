// What the screens that hand out rewards have in common: a reward's slot, and the effect of a claim.
#pragma once

#include "Classes/ui/kit/Ui.h"

// Shows the item in the slot, with its name and count in the slot's labels, and gives the icon. An item
// without a row hides the slot, and gives none.
Image* show_reward(Image& slot, int item_id, int count, std::string_view name_label,
                   std::string_view count_label);

void play_claim_sound();
void play_claim_effect(Node& target);
// For a row that is filled anew.
void remove_claim_effect(Node& target);
// Has the screen redraw once an effect that starts now is over, in place of an earlier such redraw.
void redraw_after_claim(Node& screen, std::function<void()> redraw);
