// What the user sees when the serial port or the capture file stops taking
// an upload: where it went, that it did not complete, and Esc back to the
// list as it was.
#pragma once

#include <string>

#include "console/console.h"
#include "console/flow/failure.h"
#include "devices/channels.h"
#include "transfer/transfer_context.h"

namespace transfer {

// Armed while an upload opens and writes `target` ("COM1", "COM2" or
// "TERNO.DAT"). It puts back `outer`, the recovery armed before, and
// resumes at the transfer screen with the serial choice taken as
// cancelled, so the list comes back on the page and with the marks of the
// moment the upload was asked for.
console::Recovery uploadFailureRecovery(console::Console& con, devices::Channels& channels,
                                        TransferContext& context, std::string target,
                                        console::Recovery outer);

}  // namespace transfer
