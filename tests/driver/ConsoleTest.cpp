/*
 * Feeds lines of commands to a driver::Console over a small scene and compares what it prints with
 * the expected answers. The scene is built anew for each test, so clicks and hidden cards do not
 * carry over. The answer helper also checks that the console reports success exactly when it
 * printed no error.
 */
#include "tools/driver/Console.h"

#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "tests/support/LogWatch.h"
#include "tools/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::HasSubstr;

// A ground with three cards, each with a caption that counts its clicks.
class ConsoleTest : public testing::Test {
protected:
    // The cards are 100 wide and start 200 apart, so card 1 spans x from 200 to 300. The line
    // break in a caption has to come out escaped, which keeps an answer on one line.
    ConsoleTest() {
        ground.set_name("ground").set_touchable(true);
        for (int index = 0; index < 3; ++index) {
            Panel& card = ground.add<Panel>(Size{100, 100});
            card.set_name("card").set_position({200 * index, 0});
            Text& caption = card.add<Text>(concat("card\n", index));
            caption.set_name("caption").set_position(card.center());
            card.on_click([&caption] { caption.set_text("clicked"); });
        }
        Director::instance().replace_scene(scene);
        game.frame();
    }

    std::string answer(const std::string& lines) {
        std::istringstream input(lines);
        std::ostringstream output;
        const bool succeeded = driver::Console(game).run(input, output);
        EXPECT_EQ(succeeded, output.str().find("error: ") == std::string::npos);
        return output.str();
    }

    LogWatch log;
    TempFolder profile;
    // Built after the profile, whose path it takes, and before the scene that the constructor
    // hands to the Director.
    driver::Harness game{profile.path()};
    std::shared_ptr<Scene> scene = make<Scene>();
    Panel& ground = scene->add<Panel>(design_size);
};

TEST_F(ConsoleTest, PathsCountOnlyWhatIsVisible) {
    // Indexes start at 0, a step of a path may be a name or a class such as Text, and blank lines
    // get no answer.
    EXPECT_EQ(answer("text ground/card[1]/Text\n\n tap card[2]/caption \ntext caption[2]"),
              "card\\n1\nok\nclicked\n");
    ground.children()[0]->set_visible(false);
    // A bare caption now means that of card 1, the first one visible, and the point 250, 50 lies
    // on that card.
    EXPECT_EQ(answer("text caption\ntap 250 50\ntext caption"), "card\\n1\nok\nclicked\n");
    for (const char* line :
         {"text card[2]", "text card[x]", "text card[]", "text", "text card/ground", "wait -1", "wait soon",
          "drag 1 2 3", "type a", "key up", "dance", "shot a.png 0 5"}) {
        EXPECT_THAT(answer(line), testing::StartsWith("error: ")) << line;
    }
}

TEST_F(ConsoleTest, ATapFailsIfItWouldNotReachItsTarget) {
    // Added after the cards, so it lies on top of the first one.
    ground.add<Panel>(Size{100, 100}).set_name("cover").set_touchable(true);
    EXPECT_EQ(answer("tap card"), "error: the touch for card goes to ground/cover\n");
    ground.children()[1]->set_touchable(false);
    EXPECT_EQ(answer("tap card[1]"), "error: the touch for card[1] goes to ground\n");
    ground.children()[2]->set_x(2000);
    EXPECT_EQ(answer("tap card[2]"), "error: card[2] is out of view\n");
    EXPECT_THAT(answer("tree"), testing::Not(HasSubstr("clicked")));
}

TEST_F(ConsoleTest, UntilAdvancesTheClockAndGivesUp) {
    // The byte FF occurs in no valid UTF-8, yet the tree must still list this node.
    ground.after("soon", 100, [this] { ground.add<Text>("bad \xFF byte").set_name("late"); });
    EXPECT_EQ(answer("until late\nuntil never"), "ok\nerror: waited 120 s in vain for never\n");
    EXPECT_THAT(answer("tree"), HasSubstr(R"("class":"Text","name":"late","tag":-1,"box":[)"));
}

}  // namespace
