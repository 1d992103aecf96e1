// Runs terno-sim's commands on a pseudo-terminal until the end of the log
// or a stop signal.
#pragma once

#include <ostream>

#include "tools/sim/options.h"

namespace sim {

// SIGINT, SIGTERM and SIGHUP end the run at its next turn, so that the
// link is removed on the way out.
void installStopHandlers();

// Writes the slave path as the first line of `out`. Throws SimError.
int run(const Options& options, std::ostream& out);

}  // namespace sim
