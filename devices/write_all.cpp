#include "devices/write_all.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "console/flow/failure.h"

namespace devices {

namespace {

using Clock = TransmitBuffer::Clock;
using std::chrono::milliseconds;

// A device that takes nothing for this long has a reader that has stopped.
constexpr auto StallLimit = std::chrono::seconds(10);
// How long one turn of a wait for the device sleeps at most.
constexpr auto WaitSlice = milliseconds(20);

console::Failure stalled(const std::string& operation) {
    return console::Failure(
        operation, "output not accepted for " + std::to_string(StallLimit.count()) + " seconds");
}

// One turn of a wait until `until`, a slice at most; keys and events go on.
void waitTurn(const PacedLine& line, Clock::time_point until) {
    const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
    line.con.waitForInput(std::clamp(left, milliseconds(1), WaitSlice));
}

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

bool awaitRoom(const PacedLine& line, std::size_t count) {
    bool waited = false;
    for (auto at = line.transmit.nextPieceAt(count); Clock::now() < at; waited = true)
        waitTurn(line, at);
    return waited;
}

bool writePaced(const PacedLine& line, std::string_view bytes, const std::string& operation,
                std::initializer_list<int> gone, bool& tookSome) {
    auto lastTaken = Clock::now();
    while (!bytes.empty()) {
        // While the line is sending the device is not asked, and so cannot refuse.
        if (awaitRoom(line, bytes.size())) lastTaken = Clock::now();
        const std::size_t count = std::min(bytes.size(), line.transmit.room(Clock::now()));
        const ssize_t n = line.socket ? ::send(line.fd, bytes.data(), count, MSG_NOSIGNAL)
                                      : ::write(line.fd, bytes.data(), count);
        if (n > 0) {
            line.transmit.add(static_cast<std::size_t>(n), Clock::now());
            bytes.remove_prefix(static_cast<std::size_t>(n));
            tookSome = true;
            lastTaken = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (Clock::now() - lastTaken >= StallLimit) throw stalled(operation);
            waitTurn(line, Clock::now() + WaitSlice);
            continue;
        }
        if (n < 0 && std::find(gone.begin(), gone.end(), errno) != gone.end()) return false;
        throw console::Failure::fromErrno(operation, n < 0 ? errno : EIO);
    }
    return true;
}

void awaitSent(const PacedLine& line, const std::string& operation, const UnsentProbe& unsent) {
    auto lastTaken = Clock::now();
    std::optional<int> held = unsent();
    while (held && (*held > 0 || Clock::now() < line.transmit.emptyAt())) {
        if (*held > 0 && Clock::now() - lastTaken >= StallLimit) throw stalled(operation);
        waitTurn(line, *held > 0 ? Clock::now() + WaitSlice : line.transmit.emptyAt());
        const std::optional<int> now = unsent();
        if (!now || *now < *held) lastTaken = Clock::now();
        held = now;
    }
}

}  // namespace devices
