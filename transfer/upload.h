// The upload job: the marked waypoints, in index order, as "$GPWPL"
// sentences (or as one route) on the serial port or into TERNO.DAT, in the
// form TERNO_UPLOAD chose.
#pragma once

#include "transfer/transfer_call.h"
#include "transfer/upload_sentences.h"

namespace transfer {

// The job's checks and opening, then the first sends. Started by the key
// loop when a serial port was opened for it, or at once by Alt+F for the
// capture file.
void startUpload(TransferCall& call);
// Sends up to the next page advance, or to the end of the job.
void uploadStep(TransferCall& call);

}  // namespace transfer
