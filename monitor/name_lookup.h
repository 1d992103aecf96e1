// The destination's name, looked up record by record in GPSWPT.DAT on
// channel #2 under a recovery of its own.
#pragma once

#include "console/console.h"
#include "devices/channels.h"
#include "monitor/monitor_session.h"

namespace monitor {

// Shows the name of the waypoint whose number begins the destination, unless
// that number is the record read last. A missing file or its end stops the
// lookup and the pass; the monitor goes on at its loop head.
void lookUpWaypointName(console::Console& con, devices::Channels& channels,
                        MonitorSession& session);

}  // namespace monitor
