// What one call of the transfer screen works with: the run-long state it
// was given by reference, and the state that lives for this call only.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "devices/channels.h"
#include "library/waypoint_table.h"
#include "transfer/job_progress.h"
#include "transfer/list_page.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"

namespace transfer {

struct TransferCall {
    TransferCall(console::Console& con, devices::Channels& channels,
                 library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                 std::int16_t& transferState, std::int16_t& allMarked, std::int16_t& helpHidden,
                 std::int16_t& portNumber, std::int16_t& savedTopIndex, std::int16_t& routeState)
        : con(con),
          channels(channels),
          waypoints(waypoints),
          marks(marks),
          route(route),
          transferState(transferState),
          allMarked(allMarked),
          helpHidden(helpHidden),
          portNumber(portNumber),
          savedTopIndex(savedTopIndex),
          routeState(routeState),
          page(con, waypoints, marks) {}

    console::Console& con;
    devices::Channels& channels;
    library::WaypointTable& waypoints;
    MarkTable& marks;
    RouteChoice& route;
    std::int16_t& transferState;
    std::int16_t& allMarked;
    std::int16_t& helpHidden;
    std::int16_t& portNumber;
    std::int16_t& savedTopIndex;
    std::int16_t& routeState;

    ListPage page;
    // The upload goes into TERNO.DAT instead of the serial port.
    bool captureToFile = false;
    // A completion message stands at row 20 until the next key.
    bool completionShown = false;
    // The key the key loop read last; a print stops on Esc.
    console::Key currentKey;
    // The running upload or print.
    JobProgress job;
    // The recovery armed when the upload began, put back when it ends.
    console::Recovery outerRecovery;
    // The completion display: pages drawn so far and the message it ends with.
    int completionStep = 0;
    std::string_view completionMessage;
};

// What a key or a job step leaves the key loop to do.
enum class Next { Stay, Return };

}  // namespace transfer
