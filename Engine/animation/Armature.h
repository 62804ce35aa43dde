// A skeletal animation on the stage, drawn about the node's position. It draws nothing until it is played,
// and holds its last frame.
#pragma once

#include "Engine/animation/ArmatureCache.h"
#include "Engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    // The node takes the animation's name. One that is not registered is logged, and draws nothing.
    explicit Armature(std::string_view name);

    // Starts an animation from its beginning. It loops if the file says so.
    Armature& play(int index = 0);
    Armature& play(std::string_view animation);

    // Called when an animation that does not loop has reached its end.
    void on_finished(std::function<void()> finished) { _finished = std::move(finished); }

protected:
    void advance(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::shared_ptr<const ArmatureData> _data;
    std::vector<Picture> _pictures;
    const ArmatureData::Animation* _animation = nullptr;
    float _time = 0;
    std::function<void()> _finished;
    std::vector<DrawState> _bone_states;  // kept between frames for its memory
};

}  // namespace engine
