/*
 * Plays on-screen tips in a real Director whose frames are stepped by hand, then reads the texts
 * back from the children of the running scene. A scene becomes the host before it starts running,
 * and tips appear on the current host. Notices need a host at the moment of the call, whereas
 * gains wait in a queue that outlives scenes.
 */
#include "Classes/data/TipsMsg.h"

#include "Engine/scene/Director.h"
#include "Engine/widgets/Text.h"
#include "tests/support/BakedFonts.h"
#include "tests/support/DataTest.h"

using namespace std::string_view_literals;
using engine::Director;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The literal contains zero bytes, so it needs the sv suffix; a conversion from a plain char
// pointer would stop at the first one.
constexpr std::string_view tiny_png =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x00\x00\x00\x00\x57\xdd\x52\xf8\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x00\x01\x00"
    "\x00\x06\x00\x01\xfe\x8c\x67\xc8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

class TipsMsgTest : public DataTest {
protected:
    TipsMsgTest() {
        use_baked_fonts();
        folder.write("tishi1.png", tiny_png);
        folder.write("tishi3.png", tiny_png);
        write_texts("<error_msg><1># of #</1></error_msg><common><add>+</add><colon>:</colon></common>");
    }
    // Runs before the base class is destroyed, so the scenes are gone before the fixture's own
    // members are.
    ~TipsMsgTest() override { Director::instance().shut_down(); }

    void go_to_scene(bool hosts_tips, float fade_seconds = 0) {
        const auto scene = engine::make<engine::Scene>();
        if (hosts_tips) tips.set_host_layer(*scene);
        Director::instance().replace_scene(scene, fade_seconds);
        wait(0.1f);
    }

    // Rounds to whole frames, since a float quotient such as 3.4 / 0.01 may fall just short of 340
    // and truncation would lose a frame.
    static void wait(float seconds) {
        constexpr float frame = 0.01f;
        for (long i = std::lround(seconds / frame); i > 0; --i) Director::instance().run_frame(frame);
    }

    static std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (const auto& bubble : Director::instance().running_scene()->children())
            texts.push_back(bubble->get<engine::Text>("").text());
        return texts;
    }

    TipsMsg& tips = *TipsMsg::instance();
};

TEST_F(TipsMsgTest, ANoticeTakesItsArgumentAndGoesAway) {
    // Without a host this notice is lost, not queued: it never shows up beside the later one.
    tips.show(1, "nobody to see");
    go_to_scene(true);
    tips.show(1, "Gold");
    wait(3.4f);
    // The argument replaces the first # only. The notice is still there after 3.4 s and gone after
    // 3.6 s.
    EXPECT_THAT(shown(), ElementsAre("Gold of #"));
    wait(0.2f);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(TipsMsgTest, GainsComeHalfASecondApart) {
    go_to_scene(true);
    // Counting from here, a appears at 0 s, b at 0.5 s and c at 1 s. At 2.25 s a has expired while
    // b, 1.75 s old, is still up. By 3.25 s the pause is long over, so d appears at once, without
    // a frame being run.
    tips.show_add("a", 50);
    wait(0.2f);
    tips.show_add("b", -50);
    tips.show_add("c", 0);
    wait(0.25f);
    EXPECT_THAT(shown(), ElementsAre("a:+50"));
    wait(0.5f);
    EXPECT_THAT(shown(), ElementsAre("a:+50", "b:-50"));
    wait(1.3f);
    EXPECT_THAT(shown(), ElementsAre("b:-50", "c:+0"));
    wait(1);
    tips.show_add("d", 1);
    EXPECT_THAT(shown(), ElementsAre("d:+1"));
}

TEST_F(TipsMsgTest, WaitingGainsResumeOnTheNextHostWithoutRepeats) {
    go_to_scene(true);
    tips.show_add("seen", 1);
    tips.show_add("waiting", 2);
    // Leaves within the half second, so the second gain is still queued when its host goes.
    go_to_scene(false);
    tips.show_add("hostless", 3);
    wait(5);
    EXPECT_THAT(shown(), IsEmpty());

    go_to_scene(true);
    EXPECT_THAT(shown(), ElementsAre("waiting:+2"));
    wait(0.5f);
    EXPECT_THAT(shown(), ElementsAre("waiting:+2", "hostless:+3"));
}

TEST_F(TipsMsgTest, AHostThatIsFadingOutLeavesTheQueueToItsSuccessor) {
    go_to_scene(true);
    for (const char* name : {"a", "b", "c"}) tips.show_add(name, 1);
    go_to_scene(true, 4);
    wait(2.2f);
    // Only 2.3 s have passed since a was shown. As c is still missing, b came up less than half a
    // second ago, so the queue stood still during the first part of the fade.
    EXPECT_THAT(shown(), ElementsAre("b:+1"));
}

}  // namespace
