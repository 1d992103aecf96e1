// The simulated vessel: it sails its route leg by leg, wandering across the
// track, and each tick says in both sentence groups where it is.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "tools/sim/library_reader.h"
#include "tools/sim/sentences.h"

namespace sim {

struct VoyageSettings {
    double speedKnots = 6.5;
    // Simulated seconds per tick: the vessel sails that much faster.
    double timeScale = 1;
    double variationEast = -1.2;
};

class Voyage {
  public:
    // `route` holds at least one waypoint; `start` is the UTC of the first tick.
    Voyage(std::vector<Waypoint> route, std::time_t start, VoyageSettings settings = {});

    // Sails from where the vessel is to the first waypoint of `route` (at
    // least one).
    void follow(std::vector<Waypoint> route);

    // One second: the sentences GGA, GSA, GSV (one message of the set),
    // RMC, GLL, RMB, BWC, BWR, VTG and XTE for where the vessel is, then it
    // moves on.
    std::vector<std::string> tick();

    // What the last tick reported.
    const Fix& fix() const { return fix_; }
    const Steering& steering() const { return steering_; }

  private:
    void startLeg(Position origin, std::string originId, std::size_t target);
    Position onLeg() const;
    Steering steer(Position at) const;
    void advance();
    void observeSky(std::tm utc);

    std::vector<Waypoint> route_;
    VoyageSettings settings_;
    std::time_t start_;
    std::uint64_t ticks_ = 0;
    double seconds_ = 0;  // simulated time
    double sailed_ = 0;   // miles of the legs completed, for the wander
    Position origin_;
    std::string originId_;
    std::size_t target_ = 0;
    double along_ = 0;  // miles sailed on this leg
    bool holding_ = false;
    Position here_;
    std::mt19937 noise_{20260101};
    Fix fix_;
    Steering steering_;
};

}  // namespace sim
