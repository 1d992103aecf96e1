#include "devices/receivers/recording.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "console/flow/failure.h"
#include "devices/files/safe_replace.h"

namespace devices {

namespace {

// A FIFO would hold the open until a reader came, and then the monitor's
// every byte until that reader took it.
bool waitsForAPeer(const struct stat& st) {
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

}  // namespace

Recording Recording::open(const std::string& path, const std::string& operation) {
    Recording recording{path, {}, nullptr};
    if (path.empty()) return recording;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && waitsForAPeer(st))
        throw notRegularFile(operation, path).about(path);
    recording.fd =
        UniqueFd::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (!recording.fd.valid()) throw console::Failure::fromErrno(operation, errno).about(path);
    // Made a FIFO between the look and the open.
    if (::fstat(recording.fd.get(), &st) != 0 || waitsForAPeer(st))
        throw notRegularFile(operation, path).about(path);
    return recording;
}

}  // namespace devices
