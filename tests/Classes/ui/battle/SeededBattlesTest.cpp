// The sandbox's battles, each played to its result.
#include <set>

#include "Engine/io/Clock.h"
#include "Engine/io/Files.h"
#include "tests/Classes/ui/battle/BattleTest.h"
#include "tools/support/Teams.h"

namespace {

// The parameter is a group number and each group plays ten seeds in a row: group 3 plays 30 to 39,
// and all groups together cover 0 to 199 without a gap.
constexpr int groups = 20;
constexpr int battles_a_group = 10;

sandbox::battle::Outcome seeded_battle(std::uint32_t seed) {
    using namespace sandbox::battle;
    sandbox::Random random(seed);
    // The left side is drawn in its own statement because C++ leaves the order of argument
    // evaluation open. Two draws inside the call could take the generator's numbers in either
    // order, and one seed would then mean different battles.
    const Side left = random_side("left", random);
    return fight(sample_tables(), left, random_side("right", random), seed);
}

class SeededBattles : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // Long frames make the run short, and are the harder case: several moments fall into each.
    void play_to_result(float frame_seconds) {
        // Counted in played seconds, not real ones, so a slow machine does not run out of
        // patience.
        constexpr float patience = 1800;
        for (float played = 0; !has_result(); played += frame_seconds) {
            ASSERT_LT(played, patience) << "the battle never ends";
            // The clock and the frame must move on together. The clock takes whole milliseconds,
            // so a frame of 1/60 second advances it by 17.
            engine::Clock::advance(std::chrono::milliseconds(std::lround(frame_seconds * 1000)));
            Director::instance().run_frame(frame_seconds);
        }
        until("Button_review");
    }

    void expect_the_servers_outcome(sandbox::battle::Outcome outcome) {
        // The outcome comes by value so that the fallen can be struck out here: the screen lists
        // survivors only, while the record keeps a fallen unit with 0 hp.
        std::erase_if(outcome.final_hp, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(hp_by_id(), outcome.final_hp);
        EXPECT_TRUE(shows(outcome.won ? "WinInfo" : "LoseInfo"));
        // With five survivors, seven units must remain.
        EXPECT_EQ(count("FightUnit"), outcome.final_hp.size() + 2)
            << "the fallen have left; the commanders stay";
        EXPECT_EQ(battle().position(), Vec2());
    }
};

TEST_P(SeededBattles, EndWithTheServersHpAndReadNoFileOnTheWay) {
    // A failed ASSERT in play_to_result leaves only that helper, so the loop itself has to stop at
    // the first seed that fails.
    for (int index = 0; index < battles_a_group && !HasFailure(); ++index) {
        const int seed = GetParam() * battles_a_group + index;
        SCOPED_TRACE(seed);
        const auto outcome = seeded_battle(seed);
        watch(outcome.record);
        // Counted after watch(), so whatever was read up to then is allowed and only reads during
        // play fail the test.
        const std::size_t reads = engine::Files::instance().read_count();
        if (seed % 2 == 1) tap("Button_speed");
        // The first battle of a group runs at 60 frames a second, the others at 0.05 to 0.2
        // seconds a frame: seed 7 gets 0.2, seed 8 gets 0.05.
        play_to_result(index == 0 ? 1.f / 60 : 0.05f * (1 + seed % 4));
        expect_the_servers_outcome(outcome);

        if (index == battles_a_group - 1) {
            tap("Button_review");
            play_to_result(0.1f);
            expect_the_servers_outcome(outcome);
        }
        // For the last battle this also covers the replay, which must manage with what is already
        // loaded.
        EXPECT_EQ(engine::Files::instance().read_count(), reads);
    }

    // Only an opening battle can be skipped, and each group does so in the middle of another blow.
    show(ToFightUILoading::scene(seeded_battle(GetParam()).record));
    until("hp_number");
    // Group 0 skips as soon as the first number shows, group 19 waits 1.9 seconds more.
    wait(0.1f * GetParam());
    tap("Button_skip");
    until("StoryLayer");
}

INSTANTIATE_TEST_SUITE_P(, SeededBattles, testing::Range(0, groups));

// Collects the fields that are set and the enums' values, at any depth.
void note_fields(const google::protobuf::Message& message, std::set<std::string>& seen) {
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    const google::protobuf::Reflection& reader = *message.GetReflection();
    // ListFields leaves out unset fields and empty lists, so a name gets into the set only if a
    // battle really produced it.
    reader.ListFields(message, &fields);
    for (const auto* const field : fields) {
        seen.insert(concat(message.GetDescriptor()->name(), ".", field->name()));
        if (field->enum_type()) seen.insert(reader.GetEnum(message, field)->name());
        if (!field->message_type()) continue;
        if (!field->is_repeated()) note_fields(reader.GetMessage(message, field), seen);
        for (int index = 0; field->is_repeated() && index < reader.FieldSize(message, field); ++index) {
            note_fields(reader.GetRepeatedMessage(message, field, index), seen);
        }
    }
}

TEST(TheSeededBattles, HoldEveryKindOfActionAndEffect) {
    const std::vector<std::string> kinds{"ATTACK",
                                         "TRANS",
                                         "BOMB",
                                         "NEWUNIT",
                                         "REBIRTH",
                                         "ADD",
                                         "DEL",
                                         "UPDATE",
                                         "FREEZE",
                                         "ADD_TACTICS_POINT",
                                         "Attack.skillId",
                                         "Attack.critical",
                                         "BeAttack.dodge",
                                         "BeAttack.ref",
                                         "Round.candi",
                                         "Round.begin",
                                         "Round.end"};
    std::set<std::string> seen;
    // Seeds add to one set until nothing is missing. If all 200 are not enough, the check below
    // fails.
    for (int seed = 0; seed < groups * battles_a_group; ++seed) {
        note_fields(seeded_battle(seed).record, seen);
        if (testing::Value(seen, testing::IsSupersetOf(kinds))) break;
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(kinds));
}

}  // namespace
