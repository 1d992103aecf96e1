// Coordinate texts: ddmm.mmm out, library and sentence texts in.
#include "tools/sim/coordinates.h"

#include <gtest/gtest.h>

namespace {

TEST(SimCoordinates, FormatsThousandthsOfAMinute) {
    // The fraction of a degree becomes minutes: 0.274166667 times 60 is 16.45, written with three
    // decimals behind the two degree digits.
    EXPECT_EQ(sim::latitudeText(49.274166667).value, "4916.450");
    EXPECT_EQ(sim::latitudeText(49.274166667).hemisphere, "N");
    EXPECT_EQ(sim::longitudeText(-123.185333).value, "12311.120");
    EXPECT_EQ(sim::longitudeText(-123.185333).hemisphere, "W");
    // Whole degrees are zero here, so the hemisphere letter alone carries the sign.
    EXPECT_EQ(sim::latitudeText(-0.5).value, "0030.000");
    EXPECT_EQ(sim::latitudeText(-0.5).hemisphere, "S");
    // 59.99996 minutes round up into the next degree, never to "60.000".
    EXPECT_EQ(sim::latitudeText(50 + 59.99996 / 60).value, "5100.000");
    EXPECT_EQ(sim::longitudeText(1.25).hemisphere, "E");
}

TEST(SimCoordinates, ParsesLibraryAndSentenceTexts) {
    const auto p = sim::parseLibraryPosition("3415.250S", "15112.500E");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->latitude, -(34 + 15.25 / 60), 1e-9);
    EXPECT_NEAR(p->longitude, 151 + 12.5 / 60, 1e-9);
    EXPECT_NEAR(*sim::parseLatitude("4916.45", "N"), 49 + 16.45 / 60, 1e-9);

    // Each pair breaks a rule of its own: blanks, a longitude's hemisphere, 60 full minutes, a
    // point one place early, more than 90 degrees, a letter among the digits, and a point with no
    // decimals after it.
    const char* const notLatitudes[][2] = {{"        ", " "}, {"4916.450", "E"}, {"4960.000", "N"},
                                           {"491.6450", "N"}, {"9100.000", "N"}, {"49x6.450", "N"},
                                           {"4916.", "N"}};
    for (const auto& t : notLatitudes) EXPECT_FALSE(sim::parseLatitude(t[0], t[1])) << t[0] << t[1];
    // 181 degrees is past the longitude limit of 180.
    EXPECT_FALSE(sim::parseLongitude("18100.000", "W"));
    EXPECT_FALSE(sim::parseLibraryPosition("", "00000.000W"));
}

}  // namespace
