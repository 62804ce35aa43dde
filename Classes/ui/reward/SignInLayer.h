// The daily loot box: nine boxes show their items, turn over and are shuffled, and the player picks one.
#pragma once

#include <array>

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

namespace client_game {
class LootDailyACK;
}
class LootDailyActivity;
struct MetaItem;

class SignInLayer : public Popup {
public:
    // Fails if the player has no such activity.
    bool init() override;

private:
    void draw_ui(const LootDailyActivity& loot);
    void box_close_animation();
    void shuffle_animation();
    void set_boxes_touchenable(bool enabled);
    void box_clicked(Widget& box);
    void box_open_animation(const client_game::LootDailyACK& ack);
    void close_btn_click();

    Button* _ok = nullptr;
    std::array<Image*, 9> _boxes{};
    Widget* _picked = nullptr;
    std::string _activity_id;
    const MetaItem* _won = nullptr;
    PendingRequest _pick{*this};
};
