/*
 * Tests the building blocks that the screens share, on a bare stage without hub or server.
 * Touches, time and signals are supplied by the test, and callbacks leave marks through note that
 * notes returns in order. Reading the marks also empties them, so a later check sees just what
 * came since.
 */
#include <algorithm>
#include <cmath>

#include "Classes/Utility/CommFunction.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/FontConfig.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"
#include "Classes/ui/kit/TPageView.h"
#include "Shared/GameIds.h"
#include "tests/Engine/AssetStage.h"

namespace {

using engine::IsAt;
using KitTest = engine::AssetStage;

// A small popup that adds up the prices it hears. It closes on a tap in its 100 by 100 panel and
// carries a request tied to itself.
struct Counter : Popup {
    bool init() override {
        on_tap(add<Panel>(Size{100, 100}), &Counter::close, Feedback::press);
        listen(GameSession::query_price_sig, &Counter::add_price);
        return true;
    }
    void add_price(int price) { total += price; }

    int total = 0;
    PendingRequest request{*this};
};

TEST_F(KitTest, APopupIsModalAndListensOnlyWhileOnStage) {
    // Covers the whole screen beneath the popup. If the tap at (500, 500) went through, its mark
    // would stand beside "closed".
    add_target(scene(), "below", {{0, 0}, design_size});
    const auto popup = make<Counter>();
    popup->set_close_listener(note("closed"));
    // The three signals differ in size so that the total tells which were heard: 10 is right, 11
    // would include the one before the popup was on stage, and 110 the one after it closed.
    GameSession::query_price_sig(1);
    scene().add_child(popup);
    GameSession::query_price_sig(10);
    tap({500, 500});
    tap({50, 50});
    GameSession::query_price_sig(100);
    EXPECT_EQ(popup->total, 10);
    EXPECT_EQ(notes(), "closed");
    EXPECT_FALSE(popup->is_on_stage());
}

TEST_F(KitTest, AButtonThatVanishesWhileShrunkComesBackAtFullSize) {
    const auto button = make<Panel>(Size{100, 100});
    on_tap(scene().add_child(button), note("tapped"), Feedback::press);
    const auto hold = [&] {
        touches.begin({50, 50});
        wait(0.2f);
        EXPECT_EQ(button->scale(), Vec2(0.9f, 0.9f));
    };
    hold();
    // Hidden under the finger, the button gets no release to undo the shrinking, so hiding has to
    // restore the size. It also cancels the tap: the single mark at the end comes from the second
    // press.
    button->set_visible(false);
    wait(0.2f);
    EXPECT_EQ(button->scale(), Vec2(1, 1));

    button->set_visible(true);
    hold();
    touches.end({50, 50});
    // Removed straight after the release, with no time for the button to grow back, it must be at
    // full size at once.
    button->remove();
    EXPECT_EQ(button->scale(), Vec2(1, 1));
    EXPECT_EQ(notes(), "tapped");
}

TEST_F(KitTest, ARefusalUndoesOnlyARequestThatIsPending) {
    // The request belongs to a popup on the scene, because signals are heard only there.
    PendingRequest& request = scene().add<Counter>().request;
    request.begin(note("answered"));
    // Ending tells whether something was pending. It also drops the undo step, so the refusal that
    // follows leaves no "answered".
    EXPECT_TRUE(request.end());
    GameSession::refusal_sig();
    request.begin(note("refused"));
    GameSession::refusal_sig();
    // The second refusal finds nothing to undo, so the mark appears once.
    GameSession::refusal_sig();
    EXPECT_EQ(notes(), "refused");
    EXPECT_FALSE(request.end());
}

TEST_F(KitTest, CardPagesDrawOnlyAroundThePageInView) {
    Panel& root = scene().add<Panel>();
    // CardPages finds the page label and the placeholder by these names under the root.
    Node& label = root.add<Text>().set_name("LabelBMFont_page_number");
    root.add<Panel>().set_name("img_zanwu");
    PageView& view = root.add<PageView>(Size{800, 100});
    CardPages pages(root, view, [](Widget& page, int index) -> Widget& {
        Panel& card = page.add<Panel>();
        card.set_tag(index);
        return card;
    });
    // Draws one sign per page, '#' for a filled page and '.' for an empty one, followed by the
    // label.
    const auto drawn_pages = [&] {
        std::string marks;
        for (const auto& page : view.children()) marks += page->children().empty() ? '.' : '#';
        return marks + " " + static_cast<Text&>(label).text();
    };

    // 17 cards at four a page need 5 pages. Just the page in view and its neighbour are filled;
    // moving on empties those left behind.
    pages.show(17);
    EXPECT_EQ(drawn_pages(), "##... 1/5");
    for (int page = 1; page < 5; ++page) view.jump_to_page(page);
    EXPECT_EQ(drawn_pages(), "...## 5/5");
    // The seventeenth card has index 16 and comes first on the last page. Four places share the
    // width of 800, so the middle of the first is at 100. The three places after it get
    // placeholders.
    EXPECT_THAT(view.page(4)->child(16)->position(), IsAt(100, 50));
    EXPECT_TRUE(view.page(4)->get("img_zanwu").is_visible());
    // Asking for page 3 of an empty list lands on its one page, which holds placeholders.
    pages.show(0, 3);
    EXPECT_EQ(drawn_pages(), "# 1/1");
}

TEST_F(KitTest, TPageViewTurnsAtAnEighthOfItsWidthAndStopsAQuarterPastItsEnd) {
    TPageView& view = scene().add<TPageView>(Size{960, 100});
    view.setFrontDistance(200);
    for (int page = 0; page < 2; ++page) view.addPage(make<Panel>(Size{400, 100}));
    view.addEventListenerPageView([&](TPageViewEventType event) { note(concat(static_cast<int>(event)))(); });

    // An eighth of 960 is 120. A drag of 119 springs back and one of 121 turns the page; both
    // report the same three events.
    drag({800, 50}, {681, 50});
    wait(0.25f);
    EXPECT_EQ(view.getCurPageIndex(), 0);
    drag({800, 50}, {679, 50});
    wait(0.25f);
    EXPECT_THAT(view.getPage(1)->position(), IsAt(200, 0));
    EXPECT_EQ(notes(), "0 1 2 0 1 2");

    touches.begin({800, 50});
    touches.move({100, 50});
    // The last page rests at 200, the front distance, and follows the finger at most 240 further,
    // a quarter of 960: 200 - 240 = -40. On release it is back at once, and no third event
    // follows.
    EXPECT_THAT(view.getPage(1)->position(), IsAt(-40, 0));
    touches.end({100, 50});
    EXPECT_THAT(view.getPage(1)->position(), IsAt(200, 0));
    wait(0.25f);
    EXPECT_EQ(notes(), "0 1");
}

TEST_F(KitTest, ATextNamedForAStyleGetsItAndLosesThePrefix) {
    const auto processed = [](const char* name) {
        auto text = make<Text>("12", engine::TextStyle{.font = font::plain, .size = 31});
        // The name has to be set before processing, as the style is chosen by it.
        text->set_name(name);
        FontConfig::instance()->process(*text);
        return text;
    };
    const auto styled = processed("X2Text_gold");
    EXPECT_EQ(styled->name(), "Text_gold");
    // The style keeps the text's own size of 31. A name without a style prefix keeps its font, and
    // a lone "X" is left as it is.
    EXPECT_EQ(styled->style().size, 31);
    EXPECT_TRUE(styled->style().outline && !styled->style().shadow);
    EXPECT_EQ(processed("X7title")->style().font, "");
    EXPECT_EQ(processed("Label_1")->style().font, font::plain);
    EXPECT_EQ(processed("X")->name(), "X");
}

// The contrast ratio of two colours, as accessibility guidelines measure it.
double contrast(engine::Color a, engine::Color b) {
    // Undoes the sRGB curve; values up to 10 of 255 lie on its straight part.
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](engine::Color c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double one = luminance(a), other = luminance(b);
    // The larger value goes on top, so the order of the colours does not matter. White and black
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TEST_F(KitTest, AQualityNameIsEdgedSoThatEveryQualityReadsOnAnyGround) {
    for (int quality = quality::white; quality < quality::count; ++quality) {
        SCOPED_TRACE(quality);
        const auto label = make<Text>("", engine::TextStyle{.font = font::plain, .size = 20});
        show_name(*label, "Bamboo Primer", quality);
        EXPECT_EQ(label->color(), CommFunction::get_clor_with_quality(quality));
        // Must stop the test here, because the next line reads the outline.
        ASSERT_TRUE(label->style().outline);
        // The name is compared with its own edge and not with a background, so the result holds on
        // any ground. 4.5 is the usual minimum for normal text.
        EXPECT_GE(contrast(label->color(), label->style().outline->color), 4.5);
        EXPECT_FALSE(label->style().glow);  // every quality looks alike but for its colour
    }
    const auto outlined =
        make<Text>("", engine::TextStyle{.outline = engine::TextStyle::Outline{.width = 1}});
    show_name(*outlined, "Master's Scroll", quality::purple);
    EXPECT_EQ(outlined->style().outline->width, 1);  // the layout's own edge stays
}

}  // namespace
