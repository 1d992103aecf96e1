#include "tools/sim/voyage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/sim/navigation.h"

namespace sim {

namespace {

constexpr double Pi = std::numbers::pi;
// Within this the receiver reports arrival.
constexpr double ArrivalRadius = 0.1;
// The wander fades in and out over this much of each end of a leg.
constexpr double TaperMiles = 1.5;
// Every few minutes the fix goes for a few seconds; part of the time it is
// differential.
constexpr std::uint64_t FixCycle = 240, FixLostFrom = 180, FixLostFor = 6;
constexpr std::uint64_t DifferentialCycle = 300;

struct SkySatellite {
    int prn, elevation, azimuth;
};
constexpr SkySatellite Sky[] = {{2, 62, 48},  {5, 24, 301},  {7, 71, 187},  {9, 12, 262},
                                {13, 45, 92}, {15, 8, 145},  {18, 33, 210}, {21, 55, 331},
                                {24, 19, 12}, {26, 38, 120}, {29, 5, 233}};

// Miles right of the track after `sailed` miles: two swings, now and then
// beyond a mile, never steeper than a helmsman would let the boat go.
double wander(double sailed) {
    return 0.75 * std::sin(2 * Pi * sailed / 12) + 0.4 * std::sin(2 * Pi * sailed / 5.5 + 0.7);
}

std::string utcText(const char* format, const std::tm& utc) {
    char text[16];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

}  // namespace

Voyage::Voyage(std::vector<Waypoint> route, std::time_t start, VoyageSettings settings)
    : settings_(settings), start_(start) {
    fix_.variationEast = settings.variationEast;
    follow(std::move(route));
    if (route_.size() > 1) startLeg(route_[0].position, route_[0].id, 1);
    here_ = onLeg();
    fix_.position = here_;
}

void Voyage::follow(std::vector<Waypoint> route) {
    const bool first = route_.empty();
    const std::string from = first ? std::string() : route_[target_].id;
    route_ = std::move(route);
    holding_ = false;
    sailed_ += along_;
    // A lone waypoint is approached from two miles south of it.
    const Position origin = first ? travel(route_[0].position, 180, 2) : here_;
    startLeg(origin, from, 0);
}

void Voyage::startLeg(Position origin, std::string originId, std::size_t target) {
    origin_ = origin;
    originId_ = std::move(originId);
    target_ = target;
    along_ = 0;
}

Position Voyage::onLeg() const {
    const Position to = route_[target_].position;
    const double length = greatCircleDistance(origin_, to);
    if (holding_ || length < 1e-9) return to;
    const Position onTrack = alongGreatCircle(origin_, to, std::min(1.0, along_ / length));
    const double taper = std::clamp(std::min(along_, length - along_) / TaperMiles, 0.0, 1.0);
    return travel(onTrack, greatCircleBearing(onTrack, to) + 90, taper * wander(sailed_ + along_));
}

Steering Voyage::steer(Position at) const {
    Steering s;
    const Waypoint& to = route_[target_];
    s.originId = originId_;
    s.destinationId = to.id;
    s.destination = to.position;
    s.crossTrack = holding_ ? 0 : crossTrackDistance(origin_, to.position, at);
    s.greatCircleBearing = greatCircleBearing(at, to.position);
    s.greatCircleDistance = greatCircleDistance(at, to.position);
    s.rhumbLineBearing = rhumbLineBearing(at, to.position);
    s.rhumbLineDistance = rhumbLineDistance(at, to.position);
    s.arrived = s.greatCircleDistance < ArrivalRadius;
    return s;
}

void Voyage::advance() {
    const double hours = settings_.timeScale / 3600;
    seconds_ += settings_.timeScale;
    if (holding_) return;
    // Wind and sea: the speed through the water varies a little.
    const double speed = settings_.speedKnots * (1 + 0.04 * std::sin(seconds_ / 53));
    along_ += speed * hours;
    const double length = greatCircleDistance(origin_, route_[target_].position);
    if (along_ < length) return;
    // Arrived: on to the next waypoint, back along the route at its end.
    sailed_ += length;
    const Waypoint reached = route_[target_];
    if (target_ + 1 < route_.size()) {
        startLeg(reached.position, reached.id, target_ + 1);
    } else if (route_.size() > 1) {
        std::reverse(route_.begin(), route_.end());
        startLeg(reached.position, reached.id, 1);
    } else {
        holding_ = true;
    }
}

void Voyage::observeSky(std::tm utc) {
    fix_.satellites.clear();
    fix_.satellitesUsed.clear();
    std::uniform_int_distribution<int> jitter(-2, 2);
    // The sky turns slowly: a degree of azimuth every four minutes.
    const int turn = static_cast<int>(ticks_ / 240);
    for (const SkySatellite& s : Sky) {
        const int snr = fix_.valid || s.elevation > 60 ? 28 + s.elevation / 3 + jitter(noise_) : 0;
        fix_.satellites.push_back({s.prn, s.elevation, (s.azimuth + turn) % 360, snr});
        if (fix_.valid && s.elevation >= 10 && fix_.satellitesUsed.size() < 12)
            fix_.satellitesUsed.push_back(s.prn);
    }
    std::uniform_real_distribution<double> spread(0, 0.2);
    fix_.hdop = 0.9 + spread(noise_);
    fix_.vdop = 1.4 + spread(noise_);
    fix_.pdop = std::sqrt(fix_.hdop * fix_.hdop + fix_.vdop * fix_.vdop);
    fix_.utcTime = utcText("%H%M%S", utc);
    fix_.utcDate = utcText("%d%m%y", utc);
}

std::vector<std::string> Voyage::tick() {
    const std::time_t now = start_ + static_cast<std::time_t>(ticks_);
    std::tm utc{};
    gmtime_r(&now, &utc);
    fix_.valid = ticks_ % FixCycle < FixLostFrom || ticks_ % FixCycle >= FixLostFrom + FixLostFor;
    fix_.differential = (ticks_ / DifferentialCycle) % 2 == 1;
    observeSky(utc);

    steering_ = steer(here_);
    advance();
    const Position there = onLeg();
    const double moved = greatCircleDistance(here_, there);
    if (fix_.valid) {
        fix_.position = here_;
        fix_.speedKnots = moved / (settings_.timeScale / 3600);
        if (moved > 1e-9) fix_.courseTrue = greatCircleBearing(here_, there);
        steering_.closingVelocity =
            fix_.speedKnots * std::cos((fix_.courseTrue - steering_.greatCircleBearing) * Pi / 180);
    }
    here_ = there;

    // One message of the satellite set a second, in turn, as receivers at
    // 4800 baud do: the whole set would double terno's header reads, and
    // its monitor reopens the port after every 300.
    const std::vector<std::string> gsv = gsvSentences(fix_);
    std::vector<std::string> lines{ggaSentence(fix_), gsaSentence(fix_), gsv[ticks_ % gsv.size()]};
    for (std::string line : {rmcSentence(fix_), gllSentence(fix_), rmbSentence(fix_, steering_),
                             bwcSentence(fix_, steering_), bwrSentence(fix_, steering_),
                             vtgSentence(fix_), xteSentence(fix_, steering_)})
        lines.push_back(std::move(line));
    ++ticks_;
    return lines;
}

}  // namespace sim
