// The hub's ticker: announcements scroll through a strip from right to left, with random pauses between them.
#pragma once

#include "Classes/ui/kit/Ui.h"

class BroadcastLayer : public Layer {
public:
    explicit BroadcastLayer(const Rect& strip) : _strip_box(strip) {}

    bool init() override;

private:
    // Starts the next announcement, and comes back for the one after it.
    void draw_broadcast();

    Rect _strip_box;
    Node* _strip = nullptr;
};
