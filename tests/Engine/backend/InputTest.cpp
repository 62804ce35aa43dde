/*
 * Feeds hand-made SDL events to Input and records, in one list, what comes out at the other end.
 * Touches and keys arrive through listeners on the Director, and text through the fixture itself,
 * which is a TextSink and takes the keyboard's focus. One shared list lets each test check the
 * order of events as well as their content.
 */
#include "Engine/backend/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "Engine/backend/Sdl.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test, public TextSink {
protected:
    void insert_text(std::string_view text) override { heard.push_back(concat("insert ", text)); }
    void compose_text(std::string_view text) override { heard.push_back(concat("compose ", text)); }
    void press(EditKey) override { heard.emplace_back("edit"); }
    void onFocusLost() override {}
    Rect input_box() const override { return {}; }

    // The design area at twice its size, with a border of 100 on either side.
    void send(const SDL_Event& event) { input.handle(event, Viewport({2120, 1280})); }
    void mouse(Uint32 type, Uint8 button, int x, int y) {
        send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    // Sends press and release, yet each key is expected once in the list: the release adds
    // nothing.
    void key(SDL_Keycode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            send({.key = {.type = type, .keysym = {.sym = code}}});
    }

    Input input;
    std::vector<std::string> heard;
};

TEST_F(InputTest, OnlyTheLeftButtonInsideTheDesignAreaBeginsATouch) {
    const auto note = [this](const char* phase) {
        return [this, phase](const Touch& touch) {
            heard.push_back(concat(phase, touch.location.x, " ", touch.location.y));
            return true;
        };
    };
    const auto listener =
        Director::instance().touches().listen(0, {.began = note("began "), .ended = note("ended ")});
    // Falls on the border, so no touch begins and the release after it is not heard either.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 50);
    // x is (300 - 100) / 2 = 100, and y, counted from the bottom, (1280 - 80) / 2 = 600.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 80);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 80);
    // A touch once begun may end outside the area: (0 - 100) / 2 = -50.
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 1280);
    EXPECT_THAT(heard, ElementsAre("began 100 600", "ended -50 0"));
}

TEST_F(InputTest, AFieldKeepsItsKeysFromListenersAndTheInputMethodKeepsThemFromTheField) {
    Keyboard& keyboard = Director::instance().keyboard();
    const auto listener = keyboard.listen(0, [this](int code) { heard.push_back(concat("key ", code)); });
    key(SDLK_a);
    keyboard.set_focus(this);
    key(SDLK_b);
    send({.edit = {.type = SDL_TEXTEDITING, .text = "yun"}});
    // Goes unheard while "yun" is being composed. The text that follows first empties the
    // composition, and the next backspace is an edit.
    key(SDLK_BACKSPACE);
    send({.text = {.type = SDL_TEXTINPUT, .text = "云"}});
    key(SDLK_BACKSPACE);
    // Escape still reaches the listeners while a field has the focus.
    key(SDLK_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("key 97", "compose yun", "compose ", "insert 云", "edit", "key 6"));
}

TEST_F(InputTest, ControlVAndShiftInsertPaste) {
    // SDL's clipboard needs a video driver. The override priority makes the dummy win over an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const sdl::Subsystem video(SDL_INIT_VIDEO);
    ASSERT_EQ(SDL_SetClipboardText("云 sea"), 0);
    Director::instance().keyboard().set_focus(this);
    // Without Ctrl this pastes nothing.
    key(SDLK_v);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_INSERT, .mod = KMOD_RSHIFT}}});
    EXPECT_THAT(heard, ElementsAre("insert 云 sea", "insert 云 sea"));
}

}  // namespace
}  // namespace engine
