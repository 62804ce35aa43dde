/*
 * Fills reward slots and runs the effect that marks a claim. The effect is a child of its target
 * under one fixed tag, which is how a row that is filled anew can drop it.
 */
#include "Classes/ui/reward/Claims.h"

#include "Classes/data/MetaRows.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr int effect_tag = 100;
constexpr int effect_z = 10;
constexpr float effect_seconds = 3;

}  // namespace

Image* show_reward(Image& slot, int item_id, int count, std::string_view name_label,
                   std::string_view count_label) {
    const MetaItem* const item = item_row(item_id);
    // Sets both cases, because a reused slot may still be hidden from an earlier item.
    slot.set_visible(item != nullptr);
    if (!item) return nullptr;
    show_text(slot, name_label, item->name);
    show_text(slot, count_label, count);
    return &show_icon(slot, *item);
}

void play_claim_sound() {
    play_sound("CJ");
}

void play_claim_effect(Node& target) {
    flash_armature(target, "LQTX", target.center(), effect_z).set_tag(effect_tag);
}

void remove_claim_effect(Node& target) {
    target.remove_child(effect_tag);
}

void redraw_after_claim(Node& screen, std::function<void()> redraw) {
    screen.after("redraw", effect_seconds, std::move(redraw));
}
