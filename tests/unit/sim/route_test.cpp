// The route option, the default route, and the library file they come from.
#include "tools/sim/route.h"

#include <gtest/gtest.h>

#include "sim_test_support.h"
#include "tools/sim/library_reader.h"
#include "tools/sim/sim_error.h"

namespace {

using sim_testing::libraryText;
using sim_testing::SolentForts;

TEST(SimRoute, ParsesWaypointNumbers) {
    EXPECT_EQ(sim::parseRouteOption("1,2,3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sim::parseRouteOption("500"), (std::vector<int>{500}));
    // A waypoint may come back later in the route, just not directly after itself, as the 3,3 case
    // below shows.
    EXPECT_EQ(sim::parseRouteOption("7,3,7"), (std::vector<int>{7, 3, 7}));
}

TEST(SimRoute, RefusesBadRoutes) {
    struct Case {
        const char* route;
        const char* says;
    };
    // Only digits and single commas pass, so +1 is refused although it reads as a number. The
    // range is checked for each entry, not just the first: 1,501 fails on its second.
    const Case cases[] = {{"", "separated by commas"},         {"1,,2", "separated by commas"},
                          {"1,2,", "separated by commas"},     {"a,b", "separated by commas"},
                          {"1;2", "separated by commas"},      {"+1", "separated by commas"},
                          {"0", "not between 1 and 500"},      {"1,501", "not between 1 and 500"},
                          {"3,3", "waypoint 3 follows itself"}};
    for (const Case& c : cases) {
        try {
            sim::parseRouteOption(c.route);
            ADD_FAILURE() << "accepted \"" << c.route << "\"";
        } catch (const sim::SimError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // Whatever the reason given, the message also names the option.
            EXPECT_NE(std::string(e.what()).find("bad --route"), std::string::npos);
        }
    }
}

TEST(SimRoute, ReadsTheLibraryAsTernoDoes) {
    testing_support::TempDir dir;
    dir.write("GPSWPT.DAT", libraryText(SolentForts));
    // The file is written in capitals and asked for in small letters. The search ignores case and
    // returns the name as it stands on disk, which the next check relies on.
    const auto path = sim::findLibrary(dir / "gpswpt.dat");
    EXPECT_EQ(path.filename(), "GPSWPT.DAT");
    const auto library = sim::readLibrary(path);
    // Unused places are read as well, so the index is always the waypoint number less one:
    // library[499] is waypoint 500, with no name.
    ASSERT_EQ(library.size(), 500u);
    EXPECT_EQ(library[0].id, "001");
    EXPECT_EQ(library[1].name, "NO MANS LAND FORT");
    // The position is optional, so it has to be there before the next line dereferences it.
    ASSERT_TRUE(library[2].position);
    EXPECT_NEAR(library[2].position->latitude, 50 + 47 / 60.0, 1e-9);
    EXPECT_EQ(library[499].id, "500");
    EXPECT_EQ(library[499].name, "");

    EXPECT_THROW(sim::findLibrary(dir / "other.dat"), sim::SimError);
    dir.write("empty.dat", "");
    EXPECT_THROW(sim::readLibrary(dir / "empty.dat"), sim::SimError);
}

TEST(SimRoute, DefaultIsTheFirstRunOfNamedWaypoints) {
    // A copy, so that the added fort does not reach the other tests that use the shared list.
    auto marks = SolentForts;
    // Number 5 leaves a gap at 4. The default route stops at that gap, which is why it has three
    // waypoints and ends at 003.
    marks.push_back({5, "5046.000N", "00107.000W", "HORSE SAND FORT"});
    testing_support::TempDir dir;
    dir.write("gpswpt.dat", libraryText(marks));
    const auto library = sim::readLibrary(dir / "gpswpt.dat");
    const auto route = sim::defaultRoute(library);
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route[0].name, "NAB TOWER");
    EXPECT_EQ(route[2].id, "003");

    // An explicit route keeps the order it was given in, 5 before 1, and may reach past the gap.
    const auto chosen = sim::routeFrom(library, {5, 1});
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].id, "005");

    dir.write("blank.dat", libraryText({}));
    EXPECT_THROW(sim::defaultRoute(sim::readLibrary(dir / "blank.dat")), sim::SimError);
    // Blank coordinates are no place to sail to.
    dir.write("bad.dat", libraryText({{4, "        N", "00107.000W", "NOWHERE"}}));
    // The waypoint has a name, but its latitude is blank. Reading the library succeeds with such a
    // record; it is refused when a route asks for it.
    EXPECT_THROW(sim::routeFrom(sim::readLibrary(dir / "bad.dat"), {4}), sim::SimError);
}

}  // namespace
