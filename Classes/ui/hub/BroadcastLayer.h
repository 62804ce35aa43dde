// The hub's ticker: announcements scroll through a strip from right to left, with random pauses between them.
#pragma once

#include "Classes/ui/kit/Ui.h"

class BroadcastLayer : public Layer {
public:
    bool init() override;

    void setClipRect(const Rect& rect);

private:
    // Starts the next announcement, and comes back for the one after it.
    void draw_broadcast();

    Node* _strip = nullptr;
};
