// Which other program holds a device open: a port in use says who has it,
// so that the user knows what to stop (gpsd, a terminal program) instead of
// only that something does.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace devices {

struct PortHolder {
    // Its command name, as /proc/PID/comm gives it.
    std::string name;
    pid_t pid = 0;

    bool operator==(const PortHolder&) const = default;
};

// The first process but this one, by process number, with a descriptor open
// on the device `path` is (the same st_rdev), looked for in `proc`'s
// PID/fd links. What cannot be read (another user's processes, a process
// that ends meanwhile) is passed over; nothing when no holder is found or
// `path` is no device.
std::optional<PortHolder> findPortHolder(const std::string& path,
                                         const std::filesystem::path& proc = "/proc");

// "port in use by gpsd (pid 812)", or "port in use by another program" when
// the holder is not found.
std::string portInUseReason(const std::string& path);

}  // namespace devices
