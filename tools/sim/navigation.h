// Navigation on the sphere, in nautical miles and degrees true: great-circle
// and rhumb-line bearings and distances, points along a track, cross-track
// distance.
#pragma once

#include "tools/sim/coordinates.h"

namespace sim {

// Mean earth radius in nautical miles (1852 m each).
inline constexpr double EarthRadiusMiles = 6371008.8 / 1852.0;

double greatCircleDistance(Position from, Position to);
// Initial bearing 0 (inclusive) to 360 (exclusive).
double greatCircleBearing(Position from, Position to);
double rhumbLineDistance(Position from, Position to);
double rhumbLineBearing(Position from, Position to);

// The point `distance` miles from `from` on the initial bearing `bearing`.
Position travel(Position from, double bearing, double distance);
// The point a fraction 0..1 of the way along the great circle.
Position alongGreatCircle(Position from, Position to, double fraction);
// Signed distance from the great circle `from`->`to`: positive to its right.
double crossTrackDistance(Position from, Position to, Position at);

// Any angle brought into 0 (inclusive) to 360 (exclusive).
double normalDegrees(double degrees);

}  // namespace sim
