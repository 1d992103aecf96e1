// What the shell keeps for the transfer screen between its calls: the
// screen leaves a request in it when it needs a port, and finds the answer
// in it when it is called again.
#pragma once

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
    // The digit of the port the last port screen chose, COM or LPT as the
    // job is: 1 or 2, and 0 before any choice. The first port serves every
    // number but 2.
    int portNumber = 0;
    // The list's top index when it was left for a port choice.
    int savedTopIndex = 0;
    RouteState routeState = RouteState::None;
};

// The row of the devices' port tables that `portNumber` names.
inline int portRow(int portNumber) {
    return portNumber == 2 ? 1 : 0;
}

}  // namespace transfer
