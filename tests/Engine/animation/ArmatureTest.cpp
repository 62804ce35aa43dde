/*
 * Plays armatures from JSON files written on the spot and judges them by the vertices drawn. A
 * file is loaded into the shared ArmatureCache, an Armature in the scene finds its animations
 * there by name, and frame() moves time on before quad_center() reads where the picture landed.
 * Failures must leave a line in the log.
 */
#include "Engine/animation/Armature.h"

#include "tests/Engine/AssetStage.h"

namespace engine {
namespace {

class ArmatureTest : public AssetStage {
protected:
    // Where the one quad on stage is, in design points.
    Vec2 quad_center() {
        const auto quad = drawn().vertices();
        // NAN equals nothing, so a missing or second picture cannot pass for a position.
        if (quad.size() != 4) return {NAN, NAN};
        const Vec2 middle = lerp(quad[0].position, quad[2].position, 0.5f);
        return {middle.x, design_size.height - middle.y};
    }

    ArmatureCache& armatures = ArmatureCache::instance();
};

TEST_F(ArmatureTest, PlaysThroughItsBonesHoldsItsEndAndOutlivesItsFile) {
    folder.write("swing.json", R"({"name": "swing", "animations": [
      {"name": "once", "duration": 1, "bones": [
        {"name": "arm", "keys": [{"t": 0, "rotation": 0}, {"t": 1, "rotation": 180}]},
        {"parent": "arm", "picture": "red.png", "at": [100, 0]}]},
      {"name": "again", "duration": 1, "loop": true, "bones": [
        {"picture": "red.png", "keys": [{"t": 0, "at": [0, 0]}, {"t": 1, "at": [40, 0]}]}]}]})");
    ASSERT_TRUE(armatures.load("swing.json", "dots.plist") && armatures.load("swing.json", "dots.plist"));
    Armature& swing = scene().add<Armature>("swing");
    swing.set_position({300, 300});
    swing.on_finished(note("finished"));
    armatures.drop("swing.json");
    EXPECT_TRUE(drawn().vertices().empty());

    swing.play(0);
    frame(0.5f);
    // Halfway, the arm has turned 90 of its 180 degrees, clockwise, which takes the picture from
    // 100 right of (300, 300) to 100 below it.
    EXPECT_THAT(quad_center(), IsAt(300, 200));
    wait(3);
    EXPECT_THAT(quad_center(), IsAt(200, 300));
    EXPECT_EQ(notes(), "finished");

    swing.play("again");
    scene().add<Node>().add_child(swing.shared_from_this());
    frame(2.25f);
    // 2.25 seconds into a loop of one second is 0.25, so x is 300 + 0.25 * 40 = 310.
    EXPECT_THAT(quad_center(), IsAt(310, 300));
    swing.play(2);
    EXPECT_TRUE(log.take("swing"));
}

TEST_F(ArmatureTest, ABadFileOrNameIsLogged) {
    // In turn: nothing at all, no animations, a duration of zero, and a bone that is its own
    // parent.
    for (const char* content :
         {"", R"({"name": "a"})", R"({"name": "a", "animations": [{"duration": 0}]})",
          R"({"name": "a", "animations": [{"duration": 1, "bones": [{"name": "b", "parent": "b"}]}]})"}) {
        folder.write("bad.json", content);
        EXPECT_FALSE(armatures.load("bad.json", "dots.plist"));
        EXPECT_TRUE(log.take("bad.json"));
    }
    scene().add<Armature>("ghost").play();
    frame();
    EXPECT_TRUE(drawn().vertices().empty());
    EXPECT_TRUE(log.take("ghost"));
}

}  // namespace
}  // namespace engine
