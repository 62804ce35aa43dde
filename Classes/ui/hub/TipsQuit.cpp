/*
 * Lays a dimmer and pictures over the screen, two of which are choices: one ends the audio and the
 * program, the other closes the dialog.
 */
#include "Classes/ui/hub/TipsQuit.h"

#include "Engine/backend/Audio.h"
#include "Engine/widgets/Panel.h"

namespace {

constexpr Color dimmer_color{0, 0, 0, 200};
constexpr Vec2 yes_position{366, 195};
constexpr Vec2 no_position{595, 195};

}  // namespace

bool TipsQuit::init() {
    // Its z of -1 keeps it behind the pictures, and an alpha of 200 out of 255 lets the screen
    // show through faintly.
    add<Panel>(design_size, dimmer_color).set_z(-1);
    add<Image>("xxx1.png").set_position(screen_center);
    add_choice(add<Image>("xxx2.png").set_name("yes").set_position(yes_position), quit_yes_click);
    add_choice(add<Image>("xxx3.png").set_name("no").set_position(no_position), [this] { close(); });
    return true;
}

void TipsQuit::quit_yes_click() {
    engine::Audio::instance().end();
    Director::instance().end();
}
