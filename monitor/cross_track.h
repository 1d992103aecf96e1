// The cross-track data of RMB and XTE: its counts, its status and its
// staleness.
#pragma once

#include "console/console.h"
#include "monitor/monitor_session.h"

namespace monitor {

// Runs after every RMB and XTE.
void updateCrossTrack(console::Console& con, MonitorState& state, const SentenceValues& values);

// The first step of every pass end: true when valid cross-track sentences
// have stopped for much longer than they used to be apart.
bool crossTrackStale(MonitorState& state);

}  // namespace monitor
