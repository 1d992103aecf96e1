// What the shell keeps for the transfer screen between its calls: the
// screen leaves a request in it when it needs a port, and finds the answer
// in it when it is called again.
#pragma once

#include "devices/ports.h"

namespace transfer {

enum class TransferState {
    // No job: on entry a fresh start, on return the way back to the main
    // menu, in between the screen waiting for keys.
    Idle,
    // On return the shell is to choose and open a printer or a serial port;
    // on entry it has, and the job starts.
    PrintRequested,
    UploadRequested,
    // The ten pages that end every job.
    Completing,
    Uploading,
    Printing,
    // The port choice was left with Esc, or an upload failed: the list comes
    // back on the page it was left on.
    SerialChoiceCancelled,
    PrinterChoiceCancelled,
};

enum class RouteState {
    None,
    // F7 was pressed: the route number screen comes first on the next call.
    Asked,
    // The upload sends the marked waypoints as one route.
    Confirmed,
};

struct TransferContext {
    TransferState transferState = TransferState::Idle;
    // Ctrl+S marks or clears all by this, whatever Space did since.
    bool allMarked = false;
    bool helpHidden = false;
    // The port the last port screen chose, COM or LPT as that screen was;
    // a job takes the port of its own kind in the same place (COM2 and
    // LPT2 go together). COM1 before any choice.
    devices::Port port = devices::Port::Com1;
    // The list's top index when it was left for a port choice.
    int savedTopIndex = 0;
    RouteState routeState = RouteState::None;
};

}  // namespace transfer
