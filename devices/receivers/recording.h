// TERNO_RECORD: the file every byte a receiver port takes in is appended
// to, so that a session's input can be played back.
#pragma once

#include <functional>
#include <string>

#include "console/flow/failure.h"
#include "devices/unique_fd.h"

namespace devices {

struct Recording {
    std::string path;  // empty: nothing is recorded
    UniqueFd fd;
    // Told once when a write fails; the recording is closed then.
    std::function<void(const console::Failure&)> failed;

    // Opened for appending, created when missing; throws console::Failure
    // (`operation`, the system's reason, about the path). An empty path
    // opens nothing. Anything but a regular file (a FIFO, a device) is
    // refused at once rather than waited on.
    static Recording open(const std::string& path, const std::string& operation);
};

}  // namespace devices
