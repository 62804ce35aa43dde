/*
 * Types into one focused field and checks its text, caret and limit, and the ways it loses the
 * keyboard focus.
 */
#include "Engine/widgets/TextField.h"

#include "tests/Engine/AssetStage.h"

namespace engine {
namespace {

class TextFieldTest : public AssetStage {
protected:
    TextFieldTest() {
        field.set_size({200, 40}).set_position({100, 20});
        tap({190, 20});
    }

    // Members are set up before the constructor's body runs, so the body can already place and tap
    // the field.
    TextField& field = scene().add<TextField>();
    Keyboard& keyboard = director.keyboard();
};

TEST_F(TextFieldTest, EditsByCharactersWithinItsLimit) {
    ASSERT_EQ(keyboard.focus(), &field);
    field.set_max_length(5);
    // The newline is dropped. Left and backspace then remove the ideograph, while the second
    // backspace acts on the composed yun and leaves the a alone.
    field.insert_text("a\n仙é");
    field.press(EditKey::left);
    field.press(EditKey::backspace);
    field.compose_text("yun");
    field.press(EditKey::backspace);
    EXPECT_EQ(field.text(), "aé");
    // Two characters are there and the limit is 5, so only three of these four go in, at the
    // caret.
    field.insert_text("云海之上");
    EXPECT_EQ(field.text(), "a云海之é");

    field.set_password(true);
    EXPECT_EQ(field.shown_text(), "•••••");
    // A tap at the left edge puts the caret first, so erase removes the a after it.
    tap({1, 20});
    field.press(EditKey::erase);
    field.insert_text("\xff");
    EXPECT_EQ(field.text(), "\uFFFD云海之é");
}

TEST_F(TextFieldTest, LosesTheFocusToATouchElsewhereToEnterAndByLeaving) {
    add_target(scene(), "send", {{300, 0}, {100, 100}});
    tap({350, 50});
    EXPECT_EQ(keyboard.focus(), nullptr);

    field.on_return(note("return"));
    field.take_focus();
    field.press(EditKey::enter);
    EXPECT_EQ(keyboard.focus(), nullptr);
    EXPECT_EQ(notes(), "send return");

    field.take_focus();
    field.remove();
    EXPECT_EQ(keyboard.focus(), nullptr);
}

}  // namespace
}  // namespace engine
