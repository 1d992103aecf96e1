// Waypoints and routes uploaded from terno's transfer screen becoming the
// vessel's route.
#include "tools/sim/uploads.h"

#include <gtest/gtest.h>

#include "sim_test_support.h"

namespace {

TEST(SimUploads, ParsesWaypointSentences) {
    // terno's own example, with and without a checksum and from another talker.
    for (const char* line :
         {"$GPWPL,3415.250,S,15112.500,E,001", "$GPWPL,3415.250,S,15112.500,E,001*4B",
          "$IIWPL,3415.250,S,15112.500,E,001"}) {
        const auto w = sim::parseWpl(line);
        ASSERT_TRUE(w) << line;
        EXPECT_EQ(w->id, "001");
        // Degrees and minutes are run together: 3415.250 is 34 degrees and 15.25 minutes, about
        // 34.2542, negative because it is south.
        EXPECT_NEAR(w->position.latitude, -(34 + 15.25 / 60), 1e-9);
        EXPECT_NEAR(w->position.longitude, 151 + 12.5 / 60, 1e-9);
    }
    // Refused in turn: a blank latitude, an empty id, a sentence cut short, a missing $ and a
    // sentence of another type.
    for (const char* line :
         {"$GPWPL,        , ,15112.500,E,001", "$GPWPL,3415.250,S,15112.500,E,",
          "$GPWPL,3415.250,S", "GPWPL,3415.250,S,15112.500,E,001", "$GPRTE,1,1,C,12,001"})
        EXPECT_FALSE(sim::parseWpl(line)) << line;
}

TEST(SimUploads, ParsesRouteSentences) {
    const auto r = sim::parseRte("$GPRTE,1,1,C,12,001,003");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sentences, 1);
    EXPECT_EQ(r->routeId, "12");
    EXPECT_EQ(r->ids, (std::vector<std::string>{"001", "003"}));
    // The checksum is cut off the last id, so W4*5A gives W4. A lower-case kind is accepted.
    EXPECT_EQ(sim::parseRte("$GPRTE,2,2,c,0,W3,W4*5A")->ids,
              (std::vector<std::string>{"W3", "W4"}));
    // Refused: no route id, a total of 0, a total that is no number, and a waypoint sentence.
    for (const char* line : {"$GPRTE,1,2,C", "$GPRTE,0,1,C,05,001", "$GPRTE,x,1,C,05,001",
                             "$GPWPL,3415.250,S,15112.500,E,001"})
        EXPECT_FALSE(sim::parseRte(line)) << line;
}

struct InboxTest : ::testing::Test {
    std::vector<sim::LibraryRecord> library = {
        {"001", "NAB TOWER", sim::Position{50.7, -1.1}},
        {"002", "NO MANS LAND FORT", sim::Position{50.75, -1.1}},
        {"003", "SPIT SAND FORT", sim::Position{50.78, -1.13}}};
    // The library is read through a callback that captures the fixture. It is declared before the
    // inbox, so it is built first and destroyed last.
    sim::UploadInbox inbox{[this] { return library; }};
};

TEST_F(InboxTest, RouteNamesWaypointsReceivedOrInTheLibrary) {
    EXPECT_FALSE(inbox.take("$GPWPL,5050.000,N,00110.000,W,002"));
    // 003 comes from the library alone, 002 from the upload just taken, and 999 from neither, so
    // it is dropped without spoiling the route.
    const auto route = inbox.take("$GPRTE,1,1,C,05,003,002,999");
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), 2u);  // 999 is nowhere
    EXPECT_EQ((*route)[0].name, "SPIT SAND FORT");
    // The uploaded position wins over the library's, the library's name stays.
    EXPECT_EQ((*route)[1].name, "NO MANS LAND FORT");
    // The uploaded 5050.000 is 50.8333 degrees, where the library has 50.75.
    EXPECT_NEAR((*route)[1].position.latitude, 50 + 50 / 60.0, 1e-9);
    // terno sends the route once per waypoint: the copies change nothing.
    EXPECT_FALSE(inbox.take("$GPRTE,1,1,C,05,003,002,999"));
    // The waypoint received before the route is used up by it and does not become a route of its
    // own.
    EXPECT_FALSE(inbox.settle());
}

TEST_F(InboxTest, RouteOverSeveralSentences) {
    // The first sentence of two gives no route yet; its waypoint is held until the second
    // completes the list.
    EXPECT_FALSE(inbox.take("$GPRTE,2,1,C,07,001"));
    const auto route = inbox.take("$GPRTE,2,2,C,07,002");
    ASSERT_TRUE(route);
    EXPECT_EQ(route->size(), 2u);
}

TEST_F(InboxTest, WaypointsAloneBecomeTheRouteWhenTheLineIsQuiet) {
    EXPECT_FALSE(inbox.settle());
    EXPECT_FALSE(inbox.take("$GPWPL,5043.000,N,00105.000,W,001"));
    EXPECT_FALSE(inbox.take("$GPWPL,5047.000,N,00108.000,W,003"));
    EXPECT_FALSE(inbox.take("$GPGGA,not,for,us"));
    // The unrelated GGA sentence between did not disturb the two waypoints. They come out in the
    // order received, with names from the library, since a waypoint sentence carries only an id.
    const auto route = inbox.settle();
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), 2u);
    EXPECT_EQ((*route)[0].name, "NAB TOWER");
    EXPECT_EQ((*route)[1].id, "003");
    // Settling hands the waypoints over once, so a line that stays quiet does not restart the
    // route.
    EXPECT_FALSE(inbox.settle());
}

}  // namespace
