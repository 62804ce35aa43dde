// A picture that is shown up to a percentage, from its left or its right end.
#pragma once

#include "Engine/widgets/Image.h"

namespace engine {

class LoadingBar : public Image {
public:
    enum class From { left, right };

    explicit LoadingBar(std::string_view picture = {}, From from = From::left)
        : Image(picture), _from(from) {}

    float percent() const { return _percent; }
    // Clamped to 0..100.
    LoadingBar& set_percent(float percent);

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<LoadingBar>(*this); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    From _from;
    float _percent = 100;
};

namespace act {

// Runs a loading bar from one percentage to another.
ActionPtr progress(float seconds, float from, float to);

}  // namespace act
}  // namespace engine
