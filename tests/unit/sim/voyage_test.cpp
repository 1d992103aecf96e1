// The vessel on a known route: what it reports second by second, as terno's
// monitor decodes it, and how the voyage goes on.
#include "tools/sim/voyage.h"

#include <gtest/gtest.h>

#include <map>

#include "sim_test_support.h"
#include "tools/sim/navigation.h"

namespace {

using monitor::MonitorMode;
using monitor::SentenceType;

// 2026-12-22 12:00:00 UTC
constexpr std::time_t Noon = 1797940800;

std::vector<sim::Waypoint> forts() {
    return {{"001", "NAB TOWER", {50 + 43 / 60.0, -(1 + 5 / 60.0)}},
            {"002", "NO MANS LAND FORT", {50 + 45.5 / 60, -(1 + 6 / 60.0)}},
            {"003", "SPIT SAND FORT", {50 + 47 / 60.0, -(1 + 8 / 60.0)}}};
}

std::string burst(sim::Voyage& voyage) {
    std::string bytes;
    for (const std::string& line : voyage.tick()) bytes += line + "\r\n";
    return bytes;
}

TEST(SimVoyage, FirstSecondStartsAtTheFirstWaypointBoundForTheSecond) {
    sim::Voyage voyage(forts(), Noon);
    const auto d = sim_testing::decode(burst(voyage), MonitorMode::Gps);
    EXPECT_EQ(d.values.utcTime, "120000");
    EXPECT_EQ(d.values.utcDate, "221226");
    EXPECT_EQ(d.values.gllLatitude, "5043.000");
    EXPECT_EQ(d.values.gllLongitude, "00105.000");
    EXPECT_EQ(d.values.destinationId, "002");
    EXPECT_EQ(d.values.fixQuality, "1");
    // 2.5' north and 1' west at 50.7N: 2.5 miles north, 0.63 west: 345.8 true.
    EXPECT_EQ(d.values.bwrBearingTrue, "345.8");
    EXPECT_EQ(d.values.bwrDistance, "002.6");
}

// A stream of seconds reaches the monitor whole in both modes.
TEST(SimVoyage, BothGroupsReachTheMonitorEverySecond) {
    constexpr int Seconds = 170;  // all with a fix
    for (const MonitorMode mode : {MonitorMode::Navigation, MonitorMode::Gps}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode));
        sim::Voyage voyage(forts(), Noon);
        std::string stream;
        for (int second = 0; second < Seconds; ++second) stream += burst(voyage);
        const auto d = sim_testing::decode(stream, mode);
        std::map<SentenceType, int> counts;
        for (SentenceType t : d.types) ++counts[t];
        const auto every =
            mode == MonitorMode::Gps
                ? std::vector{SentenceType::Gga, SentenceType::Gsa, SentenceType::Gsv,
                              SentenceType::Rmc, SentenceType::Gll, SentenceType::Rmb}
                : std::vector{SentenceType::Bwc, SentenceType::Bwr, SentenceType::Vtg,
                              SentenceType::Gll, SentenceType::Xte};
        for (SentenceType t : every)
            EXPECT_EQ(counts[t], Seconds) << "type " << static_cast<int>(t);
    }
}

TEST(SimVoyage, FixIsLostForAFewSecondsAndDifferentialPartOfTheTime) {
    sim::Voyage voyage(forts(), Noon);
    std::vector<int> lost;
    int differential = 0;
    for (int second = 0; second < 600; ++second) {
        voyage.tick();
        if (!voyage.fix().valid) lost.push_back(second);
        if (voyage.fix().valid && voyage.fix().differential) ++differential;
    }
    ASSERT_FALSE(lost.empty());
    EXPECT_LE(lost.size(), 20u);
    EXPECT_GT(lost.front(), 60);
    EXPECT_GT(differential, 100);
    EXPECT_LT(differential, 500);
}

// Sailed fast, the vessel reaches each waypoint, turns back at the end of
// the route, and wanders off the track to both sides, beyond a mile at times.
TEST(SimVoyage, ArrivesSailsTheNextLegAndWanders) {
    std::vector<sim::Waypoint> route = forts();
    // A long first leg, so that the wander can grow.
    route[0].position = {50 + 30 / 60.0, -(1 + 5 / 60.0)};
    sim::Voyage voyage(route, Noon, {.timeScale = 20});
    std::vector<std::string> destinations;
    bool arrivalReported = false;
    double right = 0, left = 0;
    double lastDistance = 0;
    for (int second = 0; second < 3000 && destinations.size() < 4; ++second) {
        voyage.tick();
        const sim::Steering& s = voyage.steering();
        if (destinations.empty() || destinations.back() != s.destinationId) {
            // A new leg begins only at the waypoint of the last.
            if (!destinations.empty()) {
                EXPECT_LT(lastDistance, 0.1);
            }
            destinations.push_back(s.destinationId);
        }
        lastDistance = s.greatCircleDistance;
        arrivalReported = arrivalReported || s.arrived;
        right = std::max(right, s.crossTrack);
        left = std::min(left, s.crossTrack);
    }
    EXPECT_EQ(destinations, (std::vector<std::string>{"002", "003", "002", "001"}));
    EXPECT_TRUE(arrivalReported);
    EXPECT_GT(std::max(right, -left), 1.0);
    EXPECT_GT(right, 0.3);
    EXPECT_LT(left, -0.3);
}

TEST(SimVoyage, FollowsANewRouteFromWhereItIs) {
    sim::Voyage voyage(forts(), Noon);
    for (int i = 0; i < 30; ++i) voyage.tick();
    const sim::Position here = voyage.fix().position;
    voyage.follow({{"042", "HORSE SAND FORT", {50 + 45 / 60.0, -(1 + 4.5 / 60)}}});
    voyage.tick();
    EXPECT_EQ(voyage.steering().destinationId, "042");
    EXPECT_EQ(voyage.steering().originId, "002");
    EXPECT_LT(sim::greatCircleDistance(here, voyage.fix().position), 0.01);
}

}  // namespace
