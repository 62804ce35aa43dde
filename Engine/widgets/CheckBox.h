// A box with a mark that a tap turns on and off.
#pragma once

#include "Engine/widgets/Image.h"

namespace engine {

class CheckBox : public Image {
public:
    CheckBox(std::string_view box, std::string_view mark);

    bool is_checked() const { return _checked; }
    // Raises no event.
    void set_checked(bool checked) { _checked = checked; }

    void on_toggle(std::function<void(bool checked)> toggled) { _toggled = std::move(toggled); }

protected:
    std::shared_ptr<Widget> clone_self() const override;
    void draw(DrawList& list, const DrawState& state) override;
    void onClicked() override;

private:
    Picture _mark;
    bool _checked = false;
    std::function<void(bool)> _toggled;
};

}  // namespace engine
