// The printer's screen for a CUPS queue: a queue name from the environment
// is shown as the screen's code page can show it, and the screen is left as
// any other.
#include <gtest/gtest.h>

#include <string>

#include "support/driven_keys.h"
#include "support/private_cupsd.h"
#include "support/program_fixture.h"

namespace {

using console::Place;
namespace keys = console::keys;

struct CupsScreens : testing_support::ProgramFixtureWith<testing_support::DrivenKeys> {
    void SetUp() override {
        if (!cupsd.running()) GTEST_SKIP() << cupsd.whyNot();
    }
    bool showing(int row, int column, const std::string& text) const {
        return textAt(row, column, static_cast<int>(text.size())) == text;
    }

    testing_support::PrivateCupsd cupsd;
};

struct NameCase {
    const char* value;
    const char* shown;  // code page 437
};

const NameCase NameCases[] = {
    {"cups:\xc3\x89tage", "cups:\x90tage: The printer or class does not exist."},
    {"cups:Q\xe2\x82\xac", "cups:Q?: The printer or class does not exist."},
};

TEST_F(CupsScreens, AQueueNameIsShownAsTheScreenCan) {
    for (const auto& [value, shown] : NameCases) {
        SCOPED_TRACE(value);
        map.lpt1 = value;
        keys.clear();
        keys.press(keys::Enter)
            .until([&] { return showing(11, 21, "The attempt to open LPT1 failed."); })
            .then(
                [&, shown = std::string(shown)] { EXPECT_EQ(textAt(16, 21, shown.size()), shown); })
            .press(keys::Esc)
            .until([&] { return showing(8, 18, "Choose the LPT port"); });
        run(Place::PrinterPortScreen);
        EXPECT_FALSE(keys.timedOut());
    }
}

}  // namespace
