// Plays one of a new role's two cut-scenes. The first ends in the opening battle, the second on the way to
// the hub.
#pragma once

#include "Classes/data/StoryData.h"
#include "Classes/ui/kit/Screen.h"

class StoryLayer : public Screen {
public:
    // `story` is a story_id.
    static std::shared_ptr<Scene> scene(int story);

    explicit StoryLayer(int story) : _story(story) {}
    bool init() override;

private:
    void update(float seconds) override;
    void onExit() override;
    void _show(const StoryData::Img& image);
    void _show(const StoryData::Arm& armature);
    void _finish();

    int _story;
    StoryData::Story _pending;  // what has not begun yet
    float _elapsed = 0;
};
