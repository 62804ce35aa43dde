/*
 * Checks the reading of XML whose tags may be bare numbers, and the parsing and formatting helpers
 * beside it. Parse failures are logged under the file name and leave a document whose root tests
 * false, so callers can chain lookups without checking each step.
 */
#include "Classes/data/Xml.h"

#include "Classes/data/Parse.h"
#include "tests/support/DataTest.h"

using testing::ElementsAre;
using XmlTest = DataTest;

TEST_F(XmlTest, ReadsNumberedElementsAndLeavesTheirContentAlone) {
    const XmlDocument document(R"(<?xml version="1.0"?><!-- <1> --><root>
        <21014 kind="tip"> a &lt;3 </21014><7/><_7><![CDATA[<5>]]></_7><n> -12 </n></root>)");
    // Text keeps its outer spaces and has its entities decoded, while integer() accepts spaces
    // around the number. A lookup below an absent child is still allowed. The tag _7 has no
    // number, unlike 7.
    const XmlElement root = document.root();
    EXPECT_EQ(root["21014"].text(), " a <3 ");
    EXPECT_EQ(root["21014"].attribute("kind"), "tip");
    EXPECT_EQ(root["_7"].text(), "<5>");
    EXPECT_EQ(root["n"].integer(), -12);
    EXPECT_FALSE(root["absent"]["deeper"]);

    std::vector<std::optional<int>> numbers;
    for (const XmlElement child : root.children()) numbers.push_back(child.number());
    EXPECT_THAT(numbers, ElementsAre(21014, 7, std::nullopt, std::nullopt));
}

TEST_F(XmlTest, ABrokenOrMissingFileIsLoggedAndHasNoRoot) {
    // A wrong end tag, a tag cut short, an unclosed comment and an empty file are all errors.
    for (const char* text : {"<a>\n<1></2></a>", "<a><", "<a><!-- open", ""}) {
        folder.write("broken.xml", text);
        EXPECT_FALSE(XmlDocument::load("broken.xml").root()) << text;
        EXPECT_TRUE(log.take("broken.xml")) << text;
    }
    EXPECT_FALSE(XmlDocument::load("missing.xml").root());
    EXPECT_TRUE(log.take("missing.xml"));
}

TEST(Parse, OnlyWholeNumbersThatFitAreIntegers) {
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "12a", "1 2", "1.5", "2147483648"})
        EXPECT_FALSE(parse_int(text)) << text;
}

TEST(Parse, AFormatThatDoesNotFitItsArgumentsGivesWhatItCan) {
    // Surplus arguments are dropped, and a placeholder without an argument, such as %3%, leaves
    // nothing behind.
    const std::pair<const char*, const char*> cases[] = {{"%2% then %1%", "150 then 2"},
                                                         {"%d:%d", "2:150"},
                                                         {"only %1%", "only 2"},
                                                         {"%1%%2%%3%", "2150"},
                                                         {"", ""}};
    for (const auto& [format, expected] : cases) EXPECT_EQ(format_text(format, {"2", "150"}), expected);
    // Only the absence of an exception is required for a lone percent sign; the resulting text is
    // left open.
    EXPECT_NO_THROW(format_text("100%", {"2", "150"}));
}
