// The tutorial's guides, from "data/guide.xml". Each waits for its trigger and then shows its steps in turn.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Geometry.h"

// What a guide waits for. The value that comes with it is the leader's level, the stage, and 0.
namespace guide_trigger {
enum : int { hero_changed, stage_fought, hub_built };
}

// The screen that a guide begins on; any other value leaves the screen as it is.
namespace guide_screen {
enum : int { hub = 1, stage_map };
}

class XmlDocument;

class GuideData {
public:
    static constexpr int first_guide = 1;

    struct Dialog {
        static constexpr std::string_view leader = "0";

        std::string pic;  // a picture file, or `leader`
        std::string str;
    };

    struct StepData {
        std::optional<engine::Rect> rect;  // what the player must touch; the file gives its centre
        std::optional<Dialog> dialog;
        std::string png;       // the shape of the hole over `rect`
        float delay_time = 0;  // between leaving this step and showing the next
        int pve_id = 0;        // a stage that the step fights by itself
    };

    // One guide.
    struct Step {
        int display_ui = 0;    // a guide_screen
        int trigger_type = 0;  // a guide_trigger
        int v1 = 0;            // the trigger's value; 0 for any
        std::vector<StepData> steps;
    };

    static GuideData* instance();
    // The guides of a document of the file's form.
    explicit GuideData(const XmlDocument& document);

    // None for an unknown id.
    const Step* find(int id) const;

private:
    std::map<int, Step> _guides;
};
