// The CUPS server as the printers use it: every call gives up after a while,
// and no password prompt ever reaches the terminal. Failures carry CUPS's
// own reason.
#pragma once

#include <string>
#include <string_view>

#include "devices/printer_address.h"

namespace devices {

// Throws console::Failure of `operation` when there is no server, no such
// queue, or the queue is stopped: a stopped queue would hold a job silently.
void checkCupsQueue(const CupsQueue& queue, const std::string& operation);

// Sends `bytes` as one raw job. Throws console::Failure of `operation`; a
// job that could not be finished is cancelled, so it never prints twice.
void sendCupsJob(const CupsQueue& queue, const std::string& title, std::string_view bytes,
                 const std::string& operation);

}  // namespace devices
