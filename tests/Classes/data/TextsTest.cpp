// The UI texts, the random names and the ticker's announcements.
#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Probability.h"
#include "Classes/data/RandomName.h"
#include "Classes/model/Player.h"
#include "tests/support/DataTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using TextsTest = DataTest;

// In error_msg the later of two equal numbers wins, a tag that is no number, such as x1, is
// skipped, and a second section of the same name adds nothing. In help_tips the tag names don't
// matter and document order is kept. Attribute 7 is past the end of the range, so its text is not
// returned although the file has one.
TEST_F(TextsTest, ReadsWhatFitsAndReportsAMissingTextOnce) {
    write_texts(R"(
        <error_msg><1>early</1><x1>skipped</x1><1>late</1><2/></error_msg>
        <error_msg><3>second section</3></error_msg>
        <help_tips><b>one</b><a>two</a></help_tips>
        <common><attributes><6>Speed</6><7>beyond</7></attributes><add>+</add><colon>: </colon></common>
        <ui><friends><6>Accept</6></friends></ui>)");
    Localization& texts = *Localization::instance();
    EXPECT_THAT(texts.error_msg, ElementsAre(Pair(1, "late"), Pair(2, "")));
    EXPECT_THAT(texts.help_tips, ElementsAre("one", "two"));
    EXPECT_EQ(texts.attr_des(attribute::speed), "Speed");
    EXPECT_EQ(texts.attr_des(7), "");
    EXPECT_EQ(texts.ui_des(ui_group::friends, friends_text::accept), "Accept");
    // Zero counts as a gain and gets the plus text, while a negative amount brings its own sign.
    EXPECT_EQ(texts.gain_des("Coins", 0), "Coins: +0");
    EXPECT_EQ(texts.gain_des("Coins", -50), "Coins: -50");
    EXPECT_EQ(texts.maintain_message(2, 150), "");

    // Both rounds get an empty string, but only the first lookup logs. take has to consume the
    // entry it finds, or the second round would see the first one's line.
    for (const bool first_time : {true, false}) {
        EXPECT_EQ(texts.ui_des(ui_group::tactics, 5), "");
        EXPECT_EQ(log.take("no text 5"), first_time);
    }
}

TEST(Probability, ASeedFixesTheDrawsWhicheverBoundComesFirst) {
    std::vector<int> draws;
    // The higher bound is passed first on purpose. gen1 is not seeded here, so the values hold
    // only if it is still in its default state. Its first output, 3499211612 out of 2^32, is 0.81
    // of the range and gives 8.
    for (int i = 0; i < 5; ++i) draws.push_back(Probability::chose_between(9, 0, Probability::gen1));
    // The first outputs of MT19937 from its default seed, in tenths of its range.
    EXPECT_THAT(draws, ElementsAre(8, 1, 9, 8, 1));
}

TEST_F(TextsTest, NameColumnsAreIndependentAndThePlayersNameIsAvoided) {
    // Mixes three kinds of line ending. Blank cells are skipped, so each column collects its own
    // list (Ash, blade, song), and a fourth column is ignored.
    folder.write("data/name.csv", "Ash\r\n,blade\r,,song,ignored\n");
    const RandomName& names = *RandomName::instance();
    EXPECT_EQ(names.name(true), "Ashblade");
    EXPECT_EQ(names.name(false), "Ashsong");

    Probability::gen.seed(1);
    Player::instance()->name = "Ashblade";
    for (int i = 0; i < 20; ++i) EXPECT_EQ(names.name_with_out_player_name(), "Ashsong");
}

TEST_F(TextsTest, TheSearchForAnotherNameEndsWhenThereIsNone) {
    folder.write("data/name.csv", "Ash");
    Player::instance()->name = "Ash";
    // The one possible name is the player's own, so the search has to give up and return it
    // instead of drawing forever.
    EXPECT_EQ(RandomName::instance()->name_with_out_player_name(), "Ash");
}

TEST_F(TextsTest, OwnFeatsAreAnnouncedInOrderAndThenMadeUpOnes) {
    write_tables("chess {id: 1001 qualityBegin: 2}");
    folder.write("data/name.csv", "Ash,blade,song");
    // The body is cut at commas: the empty piece in the middle stays, the one after the last comma
    // does not, and spaces are kept. The bad id in entry 6 is logged when the data is read.
    folder.write("data/broadcast.xml", R"(<b><broadcast_head>News</broadcast_head><broadcast_body>
        <5><body> won ,,!,</body><id>1001</id></5>
        <6><body>raised</body><id>oops,1001</id></6>
        <7><id>10,11</id></7></broadcast_body></b>)");
    Player::instance()->name = "Hero";
    BroadcastData& news = *BroadcastData::instance();
    EXPECT_TRUE(log.take("oops"));

    news.insert_broadcast(broadcast_type::hero_joined, 1001, 0, 3);
    // The file has no entry for this type, so the news is logged and dropped; the equipment news
    // follows the hero's directly in the queue.
    news.insert_broadcast(broadcast_type::gem_composed, 20);
    EXPECT_TRUE(log.take("no this type"));
    news.insert_broadcast(broadcast_type::equipment_strengthened, 10, 51);
    EXPECT_THAT(news.get_broadcast(),
                testing::FieldsAre(5, 1001, ElementsAre(" won ", "", "!"), 0, "Hero", 3));
    EXPECT_THAT(news.get_broadcast(), testing::FieldsAre(7, 10, IsEmpty(), 51, "Hero", 0));

    Probability::gen.seed(1);
    std::map<int, std::set<int>> ids, levels, qualities;
    // With the queue empty, news is made up under names from name.csv. If the eight types are
    // equally likely, type 7 comes up about 250 times, enough to meet both ends of its 31 levels.
    for (int i = 0; i < 2000; ++i) {
        const BroadcastData::BroadcastShow show = news.get_broadcast();
        ASSERT_THAT(show.role_name, testing::StartsWith("Ash"));
        ids[show.type].insert(show.id);
        if (show.level != 0) levels[show.type].insert(show.level);
        if (show.quality != 0) qualities[show.type].insert(show.quality);
    }
    // The size is checked before the lookups below, because operator[] would add a missing key.
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_THAT(ids[0], ElementsAre(0));
    EXPECT_THAT(ids[7], ElementsAre(10, 11));
    EXPECT_THAT(qualities, ElementsAre(Pair(5, ElementsAre(4)), Pair(6, ElementsAre(2))));
    // This must be an ASSERT: without key 7, the next lines would dereference begin() of an empty
    // set.
    ASSERT_THAT(levels, ElementsAre(testing::Key(7)));
    EXPECT_EQ(*levels[7].begin(), 50);
    EXPECT_EQ(*levels[7].rbegin(), 80);
}
