// What stands in for a sentence the receiver does not send. Many receivers
// send RMC and GGA but no GLL, or no VTG: where no GLL has come for as long
// as the position area takes to go blank, the position of a valid RMC or of
// a GGA with a fix stands in for it, and where no VTG has come, the course
// and speed of RMC stand in for it in navigation mode. The first GLL or VTG
// that comes takes over again; while they come, nothing stands in.
#pragma once

#include <chrono>

namespace monitor {

// Which values wait for a stand-in now.
struct StandInNeeds {
    bool position = false;
    bool course = false;
};

class StandIns {
  public:
    using Clock = std::chrono::steady_clock;

    // Nothing has come yet: the wait for a GLL and a VTG starts at `now`.
    explicit StandIns(Clock::time_point now = Clock::now()) : lastGll_(now), lastVtg_(now) {}

    void gllRead(Clock::time_point now) { lastGll_ = now; }
    void vtgRead(Clock::time_point now) { lastVtg_ = now; }
    StandInNeeds needs(Clock::time_point now) const;

  private:
    Clock::time_point lastGll_;
    Clock::time_point lastVtg_;
};

}  // namespace monitor
