// The NMEA monitor: entered from its port screen with the port open on
// channel #1, it always ends in the main menu.
#pragma once

#include "console/console.h"
#include "console/flow/place.h"
#include "devices/channels.h"
#include "monitor/monitor_session.h"

namespace monitor {

// The F10 handler, set by the main menu when the monitor item is chosen:
// abandons whatever is going on for a redraw in the other mode.
void f10Handler(console::Console& con);

// Runs the monitor from one of its places until it leaves; returns the
// place to go on at (the main menu).
console::Place runMonitor(console::Console& con, devices::Channels& channels,
                          MonitorSession& session, console::Place entry);

}  // namespace monitor
