// TERNO_RECORD: the file every byte a receiver port takes in is appended
// to, so that a session's input can be played back.
#pragma once

#include <string>

#include "devices/unique_fd.h"

namespace devices {

struct Recording {
    std::string path;  // empty: nothing is recorded
    UniqueFd fd;

    // Opened for appending, created when missing; throws console::Failure
    // (`operation`, the system's reason, about the path). An empty path
    // opens nothing.
    static Recording open(const std::string& path, const std::string& operation);
};

}  // namespace devices
