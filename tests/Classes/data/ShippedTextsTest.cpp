// Holds the game's own text files to what the code and the tables ask of them.
#include <common.pb.h>

#include <regex>

#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "tests/support/DataTest.h"

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShippedTextsTest : public DataTest {
protected:
    // Points the search at the game's own assets instead of files written by the test.
    ShippedTextsTest() { engine::Files::instance().set_search_paths({"assets"}); }
};

TEST_F(ShippedTextsTest, EveryTipAndEveryReasonHasAText) {
    Localization& texts = *Localization::instance();
    // The tips are read from the source of the header, so a new one is checked without being
    // listed here.
    const std::string header = engine::read_file(NINEFOLD_SOURCE_DIR "/Classes/data/Tips.h").value();
    // Ties the test to the header's layout: the first group is the tip's number, the second the
    // comment, after exactly two spaces, that marks a tip as taking a value.
    const std::regex entry(R"(\w+ = (\d+),(  // takes)?)");
    // Without a match the loop below would run zero times and pass without checking anything.
    ASSERT_TRUE(std::regex_search(header, entry));
    for (std::sregex_iterator tip(header.begin(), header.end(), entry), end; tip != end; ++tip) {
        const std::string& text = texts.error_des(std::stoi(tip->str(1)));
        EXPECT_THAT(text, Not(IsEmpty())) << tip->str();
        // A text must hold the placeholder '#' exactly when its tip is marked: a missing one would
        // lose the value, a stray one would be left without any.
        EXPECT_EQ(text.find('#') != text.npos, (*tip)[2].matched) << tip->str();
    }
    for (int reason = common::Fail::no_reason + 1; reason <= common::Fail::Reason_MAX; ++reason) {
        // The numbers of a protobuf enum may have gaps, and those need no text.
        if (!common::Fail::Reason_IsValid(reason)) continue;
        EXPECT_THAT(texts.error_des(reason), Not(IsEmpty())) << reason;
    }
}

TEST_F(ShippedTextsTest, NoWordIsMissing) {
    const Localization& texts = *Localization::instance();
    // Each also holds for an empty list, so the list itself must be checked for entries too.
    const auto filled = testing::AllOf(Not(IsEmpty()), Each(Not(IsEmpty())));
    EXPECT_THAT(texts.attributes, filled);
    EXPECT_THAT(texts.equipment, filled);
    EXPECT_THAT(texts.attacktype, filled);
    EXPECT_THAT(texts.other_things, filled);
    EXPECT_THAT(texts.help_tips, filled);
    EXPECT_THAT((std::vector{texts.add, texts.colon, texts.chess_soul_suffix, texts.energy_name,
                             texts.vigor_name, texts.system_name, texts.sec, texts.min, texts.hour, texts.day,
                             texts.ago, texts.account_name_placeholder, texts.account_pw_placeholder,
                             texts.network_error_title, texts.network_error_message, texts.maintain_title,
                             texts.settings_lost_title, texts.settings_lost_message}),
                filled);
    EXPECT_THAT(texts.maintain_message(2, 150), HasSubstr("150"));

    // These names stand both in the texts and in the item table, and the two must agree.
    EXPECT_EQ(texts.money_name, MetaData::instance()->item_name(item_id::money));
    EXPECT_EQ(texts.gold_name, MetaData::instance()->item_name(item_id::gold));
    EXPECT_EQ(texts.honor_name, MetaData::instance()->item_name(item_id::honor));
}

TEST_F(ShippedTextsTest, MadeUpAnnouncementsNameRowsOfTheRightKind) {
    using namespace broadcast_type;
    // Maps the announcements whose id is an item's to the type that item must have. The ids of the
    // others are looked up as heroes in the loop.
    const std::map<int, int> item_types = {{gem_composed, item_type::gem},
                                           {equipment_forged, item_type::equipment},
                                           {equipment_from_box, item_type::equipment},
                                           {gem_from_box, item_type::gem},
                                           {formula_from_box, item_type::formula},
                                           {equipment_strengthened, item_type::equipment}};
    // A fixed seed makes the thousand draws the same on each run, so a failure can be repeated.
    Probability::gen.seed(1);
    for (int i = 0; i < 1000; ++i) {
        const BroadcastData::BroadcastShow show = BroadcastData::instance()->get_broadcast();
        ASSERT_EQ(show.pieces.size(), show.type == equipment_strengthened ? 3u : 2u) << show.type;
        // A capital and 5 to 11 small letters, so 6 to 12 letters in all.
        ASSERT_THAT(show.role_name, testing::MatchesRegex("[A-Z][a-z]{5,11}"));
        if (item_types.contains(show.type)) {
            // Field does not match a null pointer, so an id without a row fails here as well.
            ASSERT_THAT(MetaData::instance()->get_item(show.id),
                        testing::Field(&MetaItem::type, item_types.at(show.type)))
                << show.id;
        } else {
            ASSERT_NE(MetaData::instance()->get_chess(show.id), nullptr) << show.id;
        }
    }
}
