/*
 * Two loops that send a string_view to a descriptor, cutting from its front what each call took,
 * so that the view is always the unsent rest. The first treats every error but EINTR as final. The
 * second expects a full device to answer EAGAIN, sleeps in short polls until there is room, and
 * ends early by a throw, or by returning false for an errno the caller listed.
 */
#include "devices/write_all.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "console/flow/failure.h"
#include "console/flow/interrupt.h"

namespace devices {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StallLimit = std::chrono::seconds(5);
// How long one turn of a wait for room sleeps at most.
constexpr int RoomSliceMs = 100;

}  // namespace

void writeAll(int fd, std::string_view bytes, const std::string& operation) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A write that takes nothing and reports nothing would repeat forever.
            throw console::Failure::fromErrno(operation, n < 0 ? errno : EIO);
        }
    }
}

bool writePaced(int fd, std::string_view bytes, const std::string& operation, bool socket,
                std::initializer_list<int> gone, bool& tookSome) {
    auto lastProgress = Clock::now();
    while (!bytes.empty()) {
        const ssize_t n = socket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                 : ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            tookSome = true;
            lastProgress = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The time runs from the last bytes accepted, not from the start, so a slow line that
            // keeps moving may take as long as it needs.
            if (Clock::now() - lastProgress >= StallLimit)
                throw console::Failure(operation, "output not accepted for 5 seconds");
            // The poll's result is not looked at, since the next write tells whether there is
            // room; its short slice bounds how long an interrupt waits to be heard.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, RoomSliceMs);
            console::checkInterrupt();
            continue;
        }
        if (n < 0 && std::find(gone.begin(), gone.end(), errno) != gone.end()) return false;
        throw console::Failure::fromErrno(operation, n < 0 ? errno : EIO);
    }
    return true;
}

}  // namespace devices
