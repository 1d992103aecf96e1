// The cross-track error of RMB and XTE as a steering bar under a one-mile or
// half-mile scale on rows 20 to 22, and the staleness of that data.
#pragma once

#include <string_view>

#include "console/console.h"
#include "monitor/monitor_session.h"

namespace monitor {

// The magnitude read as d.dd: its 1st, 3rd and 4th characters as digits, 0
// for a character that is not a digit and for a missing one.
struct XteDigits {
    int xteUnits = 0;
    int xteTenths = 0;
    int xteHundredths = 0;
};
XteDigits readXteMagnitude(std::string_view xteMagnitude);

// Rows 20 to 22 blank and the graphic off, until a valid cross-track
// sentence with a destination draws the scale again.
void eraseCrossTrack(console::Console& con, MonitorState& state);

// Runs after every RMB and XTE.
void updateCrossTrack(console::Console& con, MonitorState& state, const SentenceValues& values);

// The first step of every pass end: true when valid cross-track sentences
// have stopped for much longer than they used to be apart.
bool crossTrackStale(MonitorState& state);

}  // namespace monitor
