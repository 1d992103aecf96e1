// The upload job: the marked waypoints, in index order, as "$GPWPL"
// sentences (or as one route) on the serial port or into TERNO.DAT.
#pragma once

#include <string>

#include "library/waypoint_table.h"
#include "transfer/transfer_call.h"

namespace transfer {

// The 33 characters of an entry's sentence, without the line end; the
// fields go as they stand.
std::string waypointSentence(const library::WaypointEntry& entry);

// The job's checks and opening, then the first sends. Started by the key
// loop when a serial port was opened for it, or at once by Alt+F for the
// capture file.
void startUpload(TransferCall& call);
// Sends up to the next page advance, or to the end of the job.
void uploadStep(TransferCall& call);

}  // namespace transfer
