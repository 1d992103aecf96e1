// The monitor screen: the indicator bar, the labels and frames of both
// modes, the activity bar and the right band that every pass repaints.
#pragma once

#include "console/console.h"
#include "monitor/monitor_session.h"

namespace monitor {

// Everything the redraw draws after the standard frame. F3 is switched off
// in navigation mode and given `logHandler` and switched on in GPS mode.
void drawMonitorScreen(console::Console& con, MonitorMode mode,
                       const console::Events::Handler& logHandler);

// Advances the bar on row 5 by this pass's display updates.
void advanceActivityBar(console::Console& con, MonitorState& state);

// Restores the grey band right of the value areas and its shadow.
void repaintRightBand(console::Console& con);

}  // namespace monitor
