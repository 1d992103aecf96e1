// The waypoint selection and transfer screen. It never chooses a port
// itself: it returns with transferState 1 or 2 when a job needs the printer
// or the serial port, and with 0 when the user leaves it.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "devices/channels.h"

namespace transfer {

void runTransferScreen(console::Console& con, devices::Channels& channels,
                       std::int16_t& transferState, std::int16_t& allMarked,
                       std::int16_t& helpHidden, std::int16_t& portNumber,
                       std::int16_t& savedTopIndex, std::int16_t& routeState);

}  // namespace transfer
