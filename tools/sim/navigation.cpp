/*
 * Works out distances, bearings and positions on a sphere, along great circles and rhumb lines.
 * Positions and bearings are in degrees at the interface and in radians inside, and arcs become
 * lengths through EarthRadiusMiles. Nothing is kept between calls.
 */
#include "tools/sim/navigation.h"

#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr double Pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * Pi / 180;
}
double degrees(double radians) {
    return radians * 180 / Pi;
}

// Angular distance between two positions, in radians (haversine).
double angularDistance(Position from, Position to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double dPhi = phi2 - phi1;
    // No wrap at 180 degrees is needed, because the squared sine of half the difference is the
    // same either way round.
    const double dLambda = radians(to.longitude - from.longitude);
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(dLambda / 2) *
                                                                   std::sin(dLambda / 2);
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Longitude difference the short way round, in radians.
double longitudeDifference(Position from, Position to) {
    // From 170 to -170 the plain difference is -340 degrees; adding a full turn gives 20, eastward
    // across the date line.
    double d = radians(to.longitude - from.longitude);
    if (d > Pi) d -= 2 * Pi;
    if (d < -Pi) d += 2 * Pi;
    return d;
}

}  // namespace

double normalDegrees(double value) {
    // fmod keeps the sign of its argument, so -90 stays -90 and needs the full turn added to
    // become 270.
    const double r = std::fmod(value, 360.0);
    return r < 0 ? r + 360 : r;
}

double greatCircleDistance(Position from, Position to) {
    return angularDistance(from, to) * EarthRadiusMiles;
}

double greatCircleBearing(Position from, Position to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double dLambda = radians(to.longitude - from.longitude);
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    return normalDegrees(degrees(std::atan2(y, x)));
}

// The factor q says how much a step of longitude shrinks with latitude. Along 60 degrees north it
// is 0.5, so 10 degrees of longitude count as 5 degrees of arc.
double rhumbLineDistance(Position from, Position to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double dPhi = phi2 - phi1;
    const double dPsi = std::log(std::tan(Pi / 4 + phi2 / 2) / std::tan(Pi / 4 + phi1 / 2));
    // On an east-west line the stretched latitude difference is 0/0.
    const double q = std::fabs(dPsi) > 1e-12 ? dPhi / dPsi : std::cos(phi1);
    const double dLambda = longitudeDifference(from, to);
    return std::sqrt(dPhi * dPhi + q * q * dLambda * dLambda) * EarthRadiusMiles;
}

double rhumbLineBearing(Position from, Position to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double dPsi = std::log(std::tan(Pi / 4 + phi2 / 2) / std::tan(Pi / 4 + phi1 / 2));
    // An east-west line needs no special case here: atan2 accepts a zero dPsi and gives 90 or 270.
    return normalDegrees(degrees(std::atan2(longitudeDifference(from, to), dPsi)));
}

// The bearing holds at the start only, since the path is a great circle and its course changes on
// the way.
Position travel(Position from, double bearing, double distance) {
    const double delta = distance / EarthRadiusMiles;
    const double theta = radians(bearing);
    const double phi1 = radians(from.latitude);
    const double lambda1 = radians(from.longitude);
    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) +
                                  std::cos(phi1) * std::sin(delta) * std::cos(theta));
    const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    // Shifting by 180 before and after the fold brings the longitude back into the range round
    // zero: 190 becomes 370, then 10, then -170.
    return {degrees(phi2), normalDegrees(degrees(lambda2) + 180) - 180};
}

Position alongGreatCircle(Position from, Position to, double fraction) {
    const double delta = angularDistance(from, to);
    // Coinciding ends would make the divisions by sin(delta) below 0/0.
    if (delta < 1e-12) return from;
    // The weights blend the two ends as vectors: fraction 0 gives a = 1 and b = 0, the start, and
    // fraction 1 the reverse.
    const double a = std::sin((1 - fraction) * delta) / std::sin(delta);
    const double b = std::sin(fraction * delta) / std::sin(delta);
    const double phi1 = radians(from.latitude), lambda1 = radians(from.longitude);
    const double phi2 = radians(to.latitude), lambda2 = radians(to.longitude);
    const double x =
        a * std::cos(phi1) * std::cos(lambda1) + b * std::cos(phi2) * std::cos(lambda2);
    const double y =
        a * std::cos(phi1) * std::sin(lambda1) + b * std::cos(phi2) * std::sin(lambda2);
    const double z = a * std::sin(phi1) + b * std::sin(phi2);
    return {degrees(std::atan2(z, std::sqrt(x * x + y * y))), degrees(std::atan2(y, x))};
}

// The result is positive to the right of the track and negative to the left: on a track due north,
// a position to the east has a bearing difference of 90 and a positive sine. It is measured from
// the whole great circle, so it does not show whether the position lies beyond either end.
double crossTrackDistance(Position from, Position to, Position at) {
    const double delta13 = angularDistance(from, at);
    const double theta13 = radians(greatCircleBearing(from, at));
    const double theta12 = radians(greatCircleBearing(from, to));
    return std::asin(std::sin(delta13) * std::sin(theta13 - theta12)) * EarthRadiusMiles;
}

}  // namespace sim
