// The values of a recognised sentence in their screen areas, the counts and
// area flags each one sets, and the blanking of areas whose sentences have
// stopped.
#pragma once

#include "console/console.h"
#include "monitor/monitor_session.h"
#include "monitor/sentences.h"

namespace monitor {

enum class AfterShowing { PassEnd, Redraw };

// Shows a sentence just read in the session's mode. A GGA without a fix and
// an RMB that brings a destination back ask for a redraw.
AfterShowing showSentence(console::Console& con, MonitorSession& session, SentenceType type);

// The text of every field read while there is no fix, and what is shown
// when a GGA ends that wait.
void showNoFix(console::Console& con);
void showFixRegained(console::Console& con, const SentenceValues& values);

// The DR marker and a new area mask from the flags of the last updates.
void checkAreas(console::Console& con, MonitorState& state);
// Blanks every area whose flag is missing from the area mask.
void blankAreas(console::Console& con, MonitorState& state);
// Clears what a long waypoint name left beside the name band.
void trimNameBand(console::Console& con, const MonitorState& state);

}  // namespace monitor
