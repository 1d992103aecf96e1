// The waypoint selection and transfer screen. It never chooses a port
// itself: it returns with transferState 1 or 2 when a job needs the printer
// or the serial port, and with 0 when the user leaves it.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "devices/channels.h"
#include "library/waypoint_table.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"

namespace transfer {

// `waypoints`, `marks` and `route` are the run's own and outlive every
// call; the six integers are the shell's transfer context, in its order.
void runTransferScreen(console::Console& con, devices::Channels& channels,
                       library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                       std::int16_t& transferState, std::int16_t& allMarked,
                       std::int16_t& helpHidden, std::int16_t& portNumber,
                       std::int16_t& savedTopIndex, std::int16_t& routeState);

}  // namespace transfer
