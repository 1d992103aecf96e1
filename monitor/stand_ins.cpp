#include "monitor/stand_ins.h"

namespace monitor {

namespace {

// The area check comes after eight display updates, a second or two of a
// receiver's sentences: a GLL or VTG missing for longer than this is one
// the receiver does not send.
constexpr auto Missing = std::chrono::seconds(3);

}  // namespace

StandInNeeds StandIns::needs(Clock::time_point now) const {
    return {now - lastGll_ >= Missing, now - lastVtg_ >= Missing};
}

}  // namespace monitor
