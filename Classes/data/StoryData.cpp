/*
 * Turns the elements story1 and story2 of an XML document into lists of timed images and
 * armatures. read_story takes each child entry as one or the other by its `armature` number, and
 * the read functions turn element texts into numbers and points. An entry joins the story, and can
 * stretch its length, only once all its values have been read.
 */
#include "Classes/data/StoryData.h"

#include <algorithm>
#include <sstream>

#include "Classes/data/Xml.h"
#include "Engine/io/Log.h"

namespace {

constexpr std::string_view story_file = "data/story.xml";

std::istringstream stream_of(XmlElement element) {
    std::istringstream stream(element.text());
    // Keeps the point as the decimal sign, whatever the global locale is.
    stream.imbue(std::locale::classic());
    return stream;
}

bool read(XmlElement element, float& number) {
    return static_cast<bool>(stream_of(element) >> number);
}

// "{x,y}"
bool read(XmlElement element, engine::Vec2& point) {
    char open = 0, comma = 0, close = 0;
    stream_of(element) >> open >> point.x >> comma >> point.y >> close;
    // A failed read leaves the later characters at 0, so this test covers the numbers too: "{3 4}"
    // puts the 4 into `comma` and fails.
    return open == '{' && comma == ',' && close == '}';
}

bool add_image(XmlElement entry, StoryData::Story& story) {
    StoryData::Img image;
    image.name = entry["img_name"].text();
    if (!read(entry["img_anchor"], image.anchor) || !read(entry["img_begin_time"], image.begin_time) ||
        !read(entry["img_end_time"], image.end_time) ||
        !read(entry["img_bigin_position"], image.begin_position) ||
        !read(entry["img_end_position"], image.end_position))
        return false;
    story.length = std::max(story.length, image.end_time);
    story.images.push_back(std::move(image));
    return true;
}

bool add_armature(XmlElement entry, StoryData::Story& story) {
    StoryData::Arm armature{.name = entry["armature_name"].text()};
    if (!read(entry["armature_begin_time"], armature.begin_time) ||
        !read(entry["armature_end_time"], armature.end_time))
        return false;
    story.length = std::max(story.length, armature.end_time);
    story.armatures.push_back(std::move(armature));
    return true;
}

StoryData::Story read_story(XmlElement element) {
    StoryData::Story story;
    for (const XmlElement entry : element.children()) {
        const std::optional<int> is_armature = entry["armature"].integer();
        // A missing number must not pass for 0, which would mean an image, so such an entry is
        // logged and skipped.
        if (!is_armature || !(*is_armature ? add_armature(entry, story) : add_image(entry, story)))
            engine::log::warning(story_file, ": cannot read <", entry.name(), "> in <", element.name(), ">");
    }
    return story;
}

}  // namespace

StoryData* StoryData::instance() {
    static StoryData data(XmlDocument::load(story_file));
    return &data;
}

StoryData::StoryData(const XmlDocument& document) {
    stories = {read_story(document.root()["story1"]), read_story(document.root()["story2"])};
}
