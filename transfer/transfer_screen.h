// The waypoint selection and transfer screen. It never chooses a port
// itself: it returns with a print or an upload requested when a job needs
// the printer or the serial port, and idle when the user leaves it.
#pragma once

#include "console/console.h"
#include "devices/channels.h"
#include "library/waypoint_table.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"
#include "transfer/transfer_context.h"

namespace transfer {

// `waypoints`, `marks`, `route` and `context` are the run's own and
// outlive every call.
void runTransferScreen(console::Console& con, devices::Channels& channels,
                       library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                       TransferContext& context);

}  // namespace transfer
