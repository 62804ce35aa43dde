// Opens every screen that the driver lists. A missing widget, picture, sound or text is logged, and the
// fixture fails on that.
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

class EveryScreen : public HubTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScreen, OpensWithAllThatItNeeds) {
    driver::open_sample(*this, GetParam());
    shot(GetParam());
    EXPECT_THAT(texts(GetParam()), testing::Each(testing::Not(testing::ContainsRegex("%[ds]|%[0-9]%"))))
        << "a format has not been filled in";
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(driver::screen_names()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
