// The monitor screen: the indicator bar, the labels and frames of both
// modes, and the right band that every pass repaints.
#pragma once

#include "console/console.h"
#include "monitor/monitor_mode.h"

namespace monitor {

// Everything the redraw draws after the standard frame. F3 is switched off
// in navigation mode and given `logHandler` and switched on in GPS mode.
void drawMonitorScreen(console::Console& con, MonitorMode mode,
                       const console::Events::Handler& logHandler);

// Restores the grey band right of the value areas and its shadow.
void repaintRightBand(console::Console& con);

}  // namespace monitor
