// Bearings and distances on legs whose answers can be worked by hand: one
// degree of arc is 60.04 miles on the mean sphere.
#include "tools/sim/navigation.h"

#include <gtest/gtest.h>

namespace {

using sim::Position;

constexpr double MilesPerDegree = sim::EarthRadiusMiles * 3.14159265358979 / 180;

struct Leg {
    const char* name;
    Position from, to;
    double greatCircleBearing, greatCircleDistance, rhumbLineBearing, rhumbLineDistance;
};

TEST(SimNavigation, BearingsAndDistancesOfKnownLegs) {
    const Leg legs[] = {
        {"north along a meridian", {50, -1}, {51, -1}, 0, MilesPerDegree, 0, MilesPerDegree},
        {"south along a meridian", {51, -1}, {50, -1}, 180, MilesPerDegree, 180, MilesPerDegree},
        {"east along the equator", {0, 0}, {0, 1}, 90, MilesPerDegree, 90, MilesPerDegree},
        // On the 60th parallel the rhumb line runs due east, cos 60 of a degree
        // of arc; the great circle starts sin(60)/2 of a degree north of east.
        {"east along the 60th parallel",
         {60, 0},
         {60, 1},
         90 - 0.5 * 0.8660254,
         0.5 * MilesPerDegree,
         90,
         0.5 * MilesPerDegree},
        {"east across the date line",
         {0, 179.5},
         {0, -179.5},
         90,
         MilesPerDegree,
         90,
         MilesPerDegree},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        EXPECT_NEAR(sim::greatCircleBearing(leg.from, leg.to), leg.greatCircleBearing, 0.01);
        EXPECT_NEAR(sim::greatCircleDistance(leg.from, leg.to), leg.greatCircleDistance, 0.01);
        EXPECT_NEAR(sim::rhumbLineBearing(leg.from, leg.to), leg.rhumbLineBearing, 0.01);
        EXPECT_NEAR(sim::rhumbLineDistance(leg.from, leg.to), leg.rhumbLineDistance, 0.01);
    }
}

TEST(SimNavigation, TravelAndCrossTrack) {
    const Position from{50.7, -1.1};
    const Position there = sim::travel(from, 45, 10);
    EXPECT_NEAR(sim::greatCircleDistance(from, there), 10, 1e-6);
    EXPECT_NEAR(sim::greatCircleBearing(from, there), 45, 1e-6);

    const Position north{51.7, -1.1};
    const Position halfway = sim::alongGreatCircle(from, north, 0.5);
    EXPECT_NEAR(halfway.latitude, 51.2, 1e-9);
    // A mile east of a northbound track is a mile to its right; west, to its left.
    EXPECT_NEAR(sim::crossTrackDistance(from, north, sim::travel(halfway, 90, 1)), 1, 1e-3);
    EXPECT_NEAR(sim::crossTrackDistance(from, north, sim::travel(halfway, 270, 0.5)), -0.5, 1e-3);
}

}  // namespace
