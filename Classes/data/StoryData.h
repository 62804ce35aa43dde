// The two cut-scenes around the opening battle, from "data/story.xml". Times are seconds from a story's
// start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/scene/Geometry.h"

namespace story_id {
enum : int { before_battle, after_battle };
}

class XmlDocument;

class StoryData {
public:
    struct Img {
        std::string name;
        engine::Vec2 anchor;
        float begin_time = 0;
        float end_time = 0;
        engine::Vec2 begin_position;
        engine::Vec2 end_position;
    };

    struct Arm {
        std::string name;
        float begin_time = 0;
        float end_time = 0;
    };

    struct Story {
        std::vector<Img> images;
        std::vector<Arm> armatures;
        float length = 0;  // the latest end time
    };

    static StoryData* instance();
    // The stories of a document of the file's form.
    explicit StoryData(const XmlDocument& document);

    // By story_id. An entry that cannot be read has been logged and left out.
    std::array<Story, 2> stories;
};
