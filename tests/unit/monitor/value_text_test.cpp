// The texts of the monitor's values, as tables: each formatter is a pure
// function of the values the receiver sent.
#include "monitor/value_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/screen_cells.h"

namespace {

using Two = std::function<std::string(const std::string&, const std::string&)>;
using One = std::function<std::string(const std::string&)>;

using testing_support::withDegrees;

// One row for a formatter of two values. The `@` in `shown` is the place of the degree character,
// which withDegrees puts in. Blanks in front and behind belong to the text, because the comparison
// is exact.
struct TwoCase {
    const char* name;
    Two format;
    const char* first;
    const char* second;
    const char* shown;
};

TEST(ValueText, OfTwoValues) {
    // The position and variation rows show how a field is taken apart: 5038.281 gives 50 degrees
    // and 38.281 minutes, West gives its first letter, and 001.2 with w loses one leading zero and
    // gets a capital. The navigation course 059.0 and 060.2 makes 23 characters, two more than the
    // 21 columns it is shown in, so the cut to the area is not the formatter's work.
    const TwoCase cases[] = {
        {"bearing", monitor::bearingText, "041.1", "042.3", " 041.1@Tr  042.3@Mag "},
        {"bearing, no magnetic", monitor::bearingText, "041.1", "", " 041.1@Tr       "},
        {"course, navigation", monitor::navigationCourseText, "059.0", "060.2",
         " 059.0@Tr  060.2@Mag   "},
        {"course of three digits", monitor::navigationCourseText, "059", "060",
         " 059@Tr  060@Mag     "},
        {"course, nothing", monitor::navigationCourseText, "", "", "             "},
        {"latitude", monitor::latitudeText, "5038.281", "N", "  50@38.281'N"},
        {"latitude, none", monitor::latitudeText, "", "N", ""},
        {"longitude", monitor::longitudeText, "00138.715", "West", " 001@38.715'W"},
        {"variation", monitor::variationText, "001.2", "w", "01.2@W"},
        {"variation, none", monitor::variationText, "", "W", ""},
    };
    for (const TwoCase& c : cases)
        EXPECT_EQ(c.format(c.first, c.second), withDegrees(c.shown)) << c.name;
}

struct OneCase {
    const char* name;
    One format;
    const char* value;
    const char* shown;
};

TEST(ValueText, OfOneValue) {
    // An empty distance, speed or route bearing takes its unit with it and leaves blanks, while a
    // fix type without a word keeps the slashes in front.
    const OneCase cases[] = {
        {"distance", monitor::distanceText, "001.8", "      001.8 NM       "},
        {"distance, none", monitor::distanceText, "", "                "},
        {"course, GPS", monitor::gpsCourseText, "059.0", "     059.0@ True       "},
        {"course, GPS, three digits", monitor::gpsCourseText, "059", "     059@ True        "},
        {"speed", monitor::speedText, "007.1", "     007.1  Kts"},
        {"speed, none", monitor::speedText, "", "          "},
        {"waypoint ID, cut to three", monitor::waypointIdText, "BRIDGE", " BRI "},
        {"route bearing", monitor::routeBearingText, "041.1", "041.1@Tr"},
        {"route bearing, none", monitor::routeBearingText, "", "   "},
        {"route distance", monitor::routeDistanceText, "001.8", "001.8 NM"},
        {"closing velocity", monitor::closingVelocityText, "006.7", "006.7 Kts"},
        {"fix type", monitor::fixTypeText, "2", "//  DGPS"},
        {"fix type, unknown", monitor::fixTypeText, "9", "//  "},
        {"satellites in use", monitor::satellitesInUseText, "09", "//  09"},
    };
    // A row that differs does not stop the loop, so one run names all the rows that fail.
    for (const OneCase& c : cases) EXPECT_EQ(c.format(c.value), withDegrees(c.shown)) << c.name;
}

}  // namespace
