// Holds the text files to the tables, and the tables' own texts to the room that the screens have for them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "Classes/data/Parse.h"
#include "Classes/data/Xml.h"
#include "tests/content/Content.h"

namespace {

using testing::SizeIs;

XmlDocument load(const std::string& name) {
    return XmlDocument::load(baked_asset("data/" + name).string());
}

// The lambda takes an unsigned char because std::tolower is undefined for the negative values that
// a plain char can hold.
std::string lowercase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An empty text fails as well as one that is too long. The size of a std::string counts bytes, so
// a character that takes three bytes in UTF-8 uses up three of the room.
auto fits(std::size_t characters) {
    return SizeIs(testing::AllOf(testing::Gt(0U), testing::Le(characters)));
}

TEST(Texts, InTheTablesFitTheirPlaces) {
    // Generic, because the tables have different row types; a row needs only name() and des().
    const auto check = [](const auto& rows, std::size_t name_room, std::size_t description_room) {
        for (const auto& row : rows) {
            EXPECT_THAT(row.name(), fits(name_room));
            EXPECT_THAT(row.des(), fits(description_room));
        }
    };
    check(tables().all().chess(), 20, 100);
    check(tables().all().item(), 25, 90);
    check(tables().all().activeskill(), 20, 100);
    check(tables().all().pvescene(), 20, 90);
    check(tables().all().quest(), 20, 50);
    for (const auto& hero : tables().all().chess()) {
        EXPECT_THAT(hero.soultext(), fits(75));
        EXPECT_THAT(hero.transbufftext(), fits(75));
    }
}

TEST(Texts, CallTheCurrenciesWhatTheirItemsAreCalled) {
    const XmlDocument strings = load("string_define.xml");
    for (const auto& [word, item] : {std::pair{"money_name", 1}, {"gold_name", 2}, {"honor_name", 8}}) {
        EXPECT_EQ(strings.root()["common"][word].text(), tables().item(item)->name());
    }
}

TEST(Texts, BroadcastsAreAboutThingsOfTheRightKind) {
    constexpr int hero = -1, equipment = 1, gem = 2, formula = 10;
    // Indexed by the type of the broadcast: type 4 is about a formula, types 5 and 6 about heroes.
    // A hero is no item, so -1 sends the check below to the chess table instead of comparing item
    // types.
    constexpr std::array subjects = {gem, equipment, equipment, gem, formula, hero, hero, equipment};
    const XmlDocument broadcasts = load("broadcast.xml");
    for (std::size_t type = 0; type < subjects.size(); ++type) {
        const XmlElement entry = broadcasts.root()["broadcast_body"][std::to_string(type)];
        const std::string body = entry["body"].text();
        EXPECT_EQ(std::ranges::count(body, ','), type == 7 ? 2 : 1) << "a comma marks a place: " << body;
        const std::string ids = entry["id"].text();
        for (const auto& word : split(ids, ",")) {
            // A word that is no number is looked up as 0, and a failure then shows 0 as the id.
            const int id = parse_int(word).value_or(0);
            const auto* item = tables().item(id);
            EXPECT_TRUE(subjects[type] == hero ? tables().chess(id) != nullptr
                                               : item && item->type() == subjects[type])
                << id << " in broadcast " << type;
            // The text before the name must not say again what the name begins with, as a grade.
            if (!item) continue;
            // Compares the first word of the name, or the whole of a name without a space, with
            // the end of the text before the first comma. For "Fine Sword", a body "won a Fine ,
            // today" fails, since "won a fine " ends with "fine ".
            const std::string name = lowercase(item->name());
            EXPECT_FALSE(
                lowercase(body.substr(0, body.find(','))).ends_with(name.substr(0, name.find(' ')) + " "))
                << body << " before " << item->name();
        }
    }
}

}  // namespace
