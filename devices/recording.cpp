/*
 * Opens the file a session's input is recorded to, again when a signal interrupts the call.
 */
#include "devices/recording.h"

#include <fcntl.h>

#include <cerrno>

#include "console/flow/failure.h"

namespace devices {

Recording Recording::open(const std::string& path, const std::string& operation) {
    Recording recording{path, {}};
    if (path.empty()) return recording;
    int fd;
    // O_APPEND puts each write at the file's current end, so earlier recordings stay.
    do fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) throw console::Failure::fromErrno(operation, errno).about(path);
    recording.fd = UniqueFd(fd);
    return recording;
}

}  // namespace devices
