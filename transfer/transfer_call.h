// What one call of the transfer screen works with: the run-long state it
// was given by reference, and the state that lives for this call only.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "devices/channels.h"
#include "library/waypoint_table.h"
#include "transfer/job_progress.h"
#include "transfer/list_page.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"
#include "transfer/transfer_context.h"

namespace transfer {

struct TransferCall {
    TransferCall(console::Console& con, devices::Channels& channels,
                 library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                 TransferContext& context)
        : con(con),
          channels(channels),
          waypoints(waypoints),
          marks(marks),
          route(route),
          context(context),
          page(con, waypoints, marks) {}

    console::Console& con;
    devices::Channels& channels;
    library::WaypointTable& waypoints;
    MarkTable& marks;
    RouteChoice& route;
    TransferContext& context;

    ListPage page;
    // The upload goes into TERNO.DAT instead of the serial port.
    bool captureToFile = false;
    // A completion message stands at row 20 until the next key.
    bool completionShown = false;
    // The key the key loop read last; a print stops on Esc.
    console::Key currentKey;
    // The running upload or print.
    JobProgress job;
    // The upload's failure screen, armed while the upload runs; the recovery
    // armed when it began is put back when it ends.
    std::optional<console::ArmedRecovery> uploadRecovery;
    // The completion display: pages drawn so far and the message it ends with.
    int completionPages = 0;
    std::string_view completionMessage;
};

// What a key or a job step leaves the key loop to do.
enum class Next { Stay, Return };

}  // namespace transfer
