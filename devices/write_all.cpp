#include "devices/write_all.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "console/flow/failure.h"
#include "console/flow/interrupt.h"
#include "devices/deadline_wait.h"

namespace devices {

namespace {

using Clock = TransmitBuffer::Clock;
using std::chrono::milliseconds;

// A device that takes nothing for this long has a reader that has stopped.
constexpr auto StallLimit = std::chrono::seconds(10);
// How long one turn of a wait for the device sleeps at most.
constexpr auto WaitSlice = milliseconds(20);

console::Failure stalled(const PacedLine& line, const std::string& operation) {
    return console::Failure(operation, std::string(line.stall) + " for " +
                                           std::to_string(StallLimit.count()) + " seconds");
}

}  // namespace

bool writable(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, 0) > 0;
}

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

bool awaitRoom(const PacedLine& line, std::size_t count) {
    const auto at = line.transmit->nextPieceAt(count);
    if (Clock::now() >= at) return false;
    waitUntil(line.con, at, WaitSlice, nullptr);
    return true;
}

bool writePaced(const PacedLine& line, std::string_view bytes, const std::string& operation,
                std::initializer_list<int> gone, bool& tookSome) {
    auto lastTaken = Clock::now();
    while (!bytes.empty()) {
        std::size_t count = bytes.size();
        if (line.transmit) {
            // While the line is sending the device is not asked, and so cannot refuse.
            if (awaitRoom(line, bytes.size())) lastTaken = Clock::now();
            count = std::min(count, line.transmit->room(Clock::now()));
        }
        const ssize_t n = line.socket ? ::send(line.fd, bytes.data(), count, MSG_NOSIGNAL)
                                      : ::write(line.fd, bytes.data(), count);
        if (n > 0) {
            if (line.transmit) line.transmit->add(static_cast<std::size_t>(n), Clock::now());
            bytes.remove_prefix(static_cast<std::size_t>(n));
            tookSome = true;
            lastTaken = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) {
            console::checkInterrupt();
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitUntil(line.con, lastTaken + StallLimit, WaitSlice,
                           [&line] { return writable(line.fd); }))
                throw stalled(line, operation);
            continue;
        }
        if (n < 0 && std::find(gone.begin(), gone.end(), errno) != gone.end()) return false;
        throw console::Failure::fromErrno(operation, n < 0 ? errno : EIO);
    }
    return true;
}

void awaitSent(const PacedLine& line, const std::string& operation, const UnsentProbe& unsent) {
    std::optional<int> held = unsent();
    // Until the device holds nothing or its far end has gone; while it
    // holds some, it must take more of it within the limit, time and again.
    auto lastTaken = Clock::now();
    waitUntil(line.con, Clock::time_point::max(), WaitSlice, [&] {
        if (!held || *held == 0) return true;
        const std::optional<int> now = unsent();
        if (!now || *now < *held) lastTaken = Clock::now();
        held = now;
        if (held && *held > 0 && Clock::now() - lastTaken >= StallLimit)
            throw stalled(line, operation);
        return !held || *held == 0;
    });
    // Then the line sends what its transmit buffer took, unless the far end goes.
    if (held && Clock::now() < line.transmit->emptyAt())
        waitUntil(line.con, line.transmit->emptyAt(), WaitSlice, [&] { return !unsent(); });
}

}  // namespace devices
