// The whole program on a headless screen with a pseudo-terminal as COM1:
// into the monitor, a receiver's lines through it, and out again.
#pragma once

#include <string>
#include <vector>

#include "monitor/monitor_session.h"

namespace bench {

struct MonitorRun {
    // Lines sent.
    long sentences = 0;
    // Lines' worth of characters the monitor read: a reopen of the port
    // drops what is queued, as it does with a real receiver.
    double sentencesRead = 0;
    // From the first byte sent until the monitor has taken in the last,
    // less the time the receiver waited for its bytes to reach the port.
    double seconds = 0;
};

// Sends the lines, CR LF ended, in bursts as a receiver does, each once the
// monitor has read or dropped the one before.
MonitorRun runMonitorOver(const std::vector<std::string>& lines, monitor::MonitorMode mode);

}  // namespace bench
