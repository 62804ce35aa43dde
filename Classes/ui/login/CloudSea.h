// The living backdrop of the scenes before the hub: drifting clouds, floating peaks, cranes and lanterns.
#pragma once

#include "Classes/ui/kit/Screen.h"

class CloudSea : public Screen {
public:
    bool init() override;
};
