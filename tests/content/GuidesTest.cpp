// Holds the tutorial to the rules of docs/hub.md.
#include <gmock/gmock.h>

#include "Classes/data/GuideData.h"
#include "Classes/data/Xml.h"
#include "Engine/io/Files.h"
#include "tests/content/Content.h"

namespace {

using Step = GuideData::StepData;

class Guides : public testing::Test {
protected:
    Guides() {
        engine::Files::instance().set_search_paths({baked_asset("")});
        // Stops at the first id without a guide, so a gap in the numbering cuts the map short.
        // Comparing its size with the number of entries in the XML file then reveals the gap.
        for (int id = GuideData::first_guide; GuideData::instance()->find(id); ++id)
            guides[id] = *GuideData::instance()->find(id);
    }

    std::map<int, GuideData::Step> guides;
};

TEST_F(Guides, FollowEachOtherFromTheFirstHubUpTheStages) {
    ASSERT_EQ(guides.size(), XmlDocument::load("data/guide.xml").root().children().size()) << "a gap";
    ASSERT_EQ(guides.at(GuideData::first_guide).trigger_type, guide_trigger::hub_built);

    int last_stage = 0;
    for (const auto& [id, guide] : guides) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(guide.steps.empty()) << "it would hold up those after it";
        if (id == GuideData::first_guide) continue;
        // A change of level may come on any screen, and is missed if the leader leaps over it.
        ASSERT_EQ(guide.trigger_type, guide_trigger::stage_fought);
        EXPECT_NE(tables().stage(guide.v1), nullptr);
        // The exchange hands back the previous stage while storing this one, so stages must
        // strictly rise: 1003 after 1001 passes, a second 1003 fails.
        EXPECT_GT(guide.v1, std::exchange(last_stage, guide.v1));
    }
}

// Matters only when the next step waits for a touch. Such a step may follow another touch after at
// most half a second, and anything else without delay. Two targets in a row must not overlap, or a
// double tap on the first could also hit the second.
void expect_no_early_touch(const Step& step, const Step& next) {
    constexpr float short_wait = 0.5f;
    if (!next.rect) return;
    EXPECT_LE(step.delay_time, step.rect ? short_wait : 0);
    EXPECT_TRUE(!step.rect || step.rect->intersection(*next.rect).is_empty());
}

TEST_F(Guides, HaveStepsThatCanBeTakenAndNotTooEarly) {
    constexpr float smallest_target = 44;
    for (const auto& [id, guide] : guides) {
        for (std::size_t i = 0; i < guide.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "guide " << id << ", step " << i + 1);
            const Step& step = guide.steps[i];
            // The bools add up as 0 or 1, so a step is exactly one of three things: a dialog, a
            // touch target or a fight. A step with both a dialog and a target sums to 2 and fails.
            EXPECT_EQ(step.dialog.has_value() + step.rect.has_value() + (step.pve_id > 0), 1);
            if (step.rect) {
                EXPECT_GE(std::min(step.rect->size.width, step.rect->size.height), smallest_target);
            }
            // The last step has no successor to compare with, and is the one place where a fight
            // may stand.
            if (i + 1 == guide.steps.size()) continue;
            EXPECT_EQ(step.pve_id, 0) << "a fight step comes last";
            expect_no_early_touch(step, guide.steps[i + 1]);
        }
    }
}

}  // namespace
