#include "devices/receivers/receive_intake.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "console/flow/failure.h"
#include "devices/receivers/field_reader.h"
#include "devices/receivers/serial_line.h"
#include "devices/write_all.h"

namespace devices {

namespace {

using std::chrono::milliseconds;

// A receiver that falls silent must never trap the user in a read.
constexpr auto SilenceLimit = std::chrono::seconds(5);
// How long one turn of a waiting read sleeps at most.
constexpr auto ReadSlice = milliseconds(100);
// Reads per pump: enough to empty the driver, bounded against a flood.
constexpr int PumpReads = 16;
// The largest datagram UDP carries.
constexpr std::size_t DatagramLimit = 65507;
// A stream's watch that rested on a full ring resumes once this much room
// is free, so that it is not woken for every character read.
constexpr std::size_t ResumeRoom = 4096;

std::uint64_t taken = 0;
std::uint64_t dropped = 0;

}  // namespace

class ReceiveIntake::Source : public ByteSource {
  public:
    Source(ReceiveIntake& intake, const TurnHook& turn) : intake_(intake), turn_(turn) {}
    int peek() override { return intake_.nextCharacter(turn_); }
    void take() override {
        intake_.ring_.pop();
        ++taken;
        if (intake_.paused_ &&
            intake_.ring_.room() >= std::min(ResumeRoom, intake_.ring_.capacity()))
            intake_.resumeWatch();
    }
    std::string readOperation() const override { return "read " + intake_.port_; }

  private:
    ReceiveIntake& intake_;
    // The caller's, for the one read this source serves.
    const TurnHook& turn_;
};

ReceiveIntake::ReceiveIntake(console::Console& con, Port port, std::size_t capacity)
    : con_(con), port_(portRow(port).name), event_(portRow(port).dataEvent), ring_(capacity) {}

void ReceiveIntake::start(int fd, bool reads, Intake intake, Recording recording) {
    fd_ = fd;
    reads_ = reads;
    intake_ = (reads || intake == Intake::Datagrams) ? intake : Intake::Line;
    recording_ = std::move(recording);
    lastInput_ = Clock::now();
    resumeWatch();
    // A port that has gone counts as holding data: the monitor's wait then
    // reads, and the read tells.
    con_.events().setBacklogProbe(
        event_, [this] { return !ring_.empty() || disconnected_ || pendingInput(fd_) > 0; });
}

void ReceiveIntake::stop() noexcept {
    pauseWatch();
    paused_ = false;
    if (fd_ >= 0) con_.events().setBacklogProbe(event_, nullptr);
    fd_ = -1;
}

void ReceiveIntake::pauseWatch() {
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
    paused_ = true;
}

void ReceiveIntake::resumeWatch() {
    paused_ = false;
    if (fd_ < 0 || disconnected_ || watchId_ != 0) return;
    watchId_ = con_.addWatch(
        fd_, [this] { pump(); }, [this] { return reads_ && !ring_.empty(); });
}

std::uint64_t ReceiveIntake::charactersTaken() {
    return taken;
}

std::uint64_t ReceiveIntake::datagramsDropped() {
    return dropped;
}

ssize_t ReceiveIntake::readSome(unsigned char* buffer, std::size_t size, bool& empty) {
    empty = false;
    for (;;) {
        ssize_t n;
        if (intake_ == Intake::Datagrams) {
            // MSG_TRUNC gives the datagram's whole length, however much of
            // it the buffer took. An empty one, or one dropped, is a read
            // that took nothing.
            n = ::recv(fd_, buffer, size, MSG_TRUNC);
            if (n > 0 && static_cast<std::size_t>(n) > std::min(size, ring_.room())) {
                ++dropped;
                return 0;
            }
            if (n == 0) return 0;
        } else {
            n = ::read(fd_, buffer, size);
        }
        if (n > 0) return n;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            empty = true;
            return 0;
        }
        // End of file on a terminal is a hang-up, on a connection its
        // close; EIO and ENXIO are a device that went away, ECONNRESET a
        // peer that did.
        disconnect(n == 0 || errno == EIO || errno == ENXIO ? "device disconnected"
                                                            : std::strerror(errno));
        return -1;
    }
}

void ReceiveIntake::pump() {
    if (fd_ < 0 || disconnected_) return;
    static unsigned char buffer[DatagramLimit];
    bool took = false;
    for (int reads = 0; reads < PumpReads; ++reads) {
        std::size_t size = intake_ == Intake::Datagrams ? sizeof buffer : 4096;
        if (intake_ == Intake::Stream) {
            size = std::min(size, ring_.room());
            if (size == 0) {
                pauseWatch();
                break;
            }
        }
        bool empty = false;
        const ssize_t n = readSome(buffer, size, empty);
        if (n < 0) break;
        if (n == 0 && !empty) continue;
        if (empty) {
            // Woken with nothing to read: a hang-up would wake every poll.
            if (!took && hungUp()) disconnect();
            break;
        }
        take(buffer, static_cast<std::size_t>(n));
        took = true;
        // A short read has emptied the driver: asking again would only
        // cost a failing read.
        if (intake_ != Intake::Datagrams && static_cast<std::size_t>(n) < size) break;
    }
    if (took) {
        lastInput_ = Clock::now();
        con_.events().noteOccurrence(event_);
        con_.noteActivity();
    }
}

// What the filter keeps is moved to the front of `bytes`, then recorded.
void ReceiveIntake::take(unsigned char* bytes, std::size_t count) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (keep_ && !keep_(bytes[i])) continue;
        bytes[kept++] = bytes[i];
        if (!ring_.push(bytes[i])) overflowed_ = true;
    }
    if (recording_.fd.valid()) record(bytes, kept);
}

// The console calls the pump from its poll: a recording that fails goes
// no further, and whoever opened it is told.
void ReceiveIntake::record(const unsigned char* bytes, std::size_t count) noexcept {
    try {
        writeAll(recording_.fd.get(), {reinterpret_cast<const char*>(bytes), count},
                 "record " + port_);
    } catch (const console::Failure& failure) {
        recording_.fd.close();
        if (recording_.failed) recording_.failed(failure.about(recording_.path));
    }
}

bool ReceiveIntake::hungUp() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void ReceiveIntake::disconnect(std::string reason) {
    if (disconnected_) return;
    disconnected_ = true;
    reason_ = std::move(reason);
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
    con_.events().noteOccurrence(event_);
}

void ReceiveIntake::discardInput() {
    ring_.clear();
    overflowed_ = false;
    if (fd_ < 0 || disconnected_) return;
    // What was queued when the reopen came goes; what comes after it is
    // fresh, as on a serial port flushed at its open. A stream drops its
    // queue in one call without copying it; datagrams go one by one.
    if (intake_ == Intake::Stream) {
        const int queued = pendingInput(fd_);
        if (queued > 0)
            ::recv(fd_, nullptr, static_cast<std::size_t>(queued), MSG_TRUNC | MSG_DONTWAIT);
    } else {
        unsigned char buffer[512];
        for (int turns = 0; turns < PumpReads && pendingInput(fd_) > 0; ++turns)
            if (::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) < 0) break;
    }
    resumeWatch();
}

void ReceiveIntake::checkOverflow() {
    if (!overflowed_) return;
    overflowed_ = false;
    throw console::Failure("read " + port_, "receive buffer overflow");
}

// What the descriptor holds is taken in when the console looks at it, as
// every wait does, so a sentence costs no system call per field and an
// empty ring none of its own.
int ReceiveIntake::nextCharacter(const TurnHook& turn) {
    if (!ring_.empty()) return ring_.front();
    waitUntil(
        con_, Clock::now() + SilenceLimit, ReadSlice,
        [this] { return !ring_.empty() || disconnected_; }, turn);
    if (!ring_.empty()) return ring_.front();
    if (disconnected_) throw console::Failure("read " + port_, reason_);
    throw console::Failure("read " + port_, "no characters for 5 seconds");
}

std::string ReceiveIntake::readField(const TurnHook& turn) {
    Source source(*this, turn);
    return devices::readField(source, FieldRules::Serial);
}

std::string ReceiveIntake::readLine(const TurnHook& turn) {
    Source source(*this, turn);
    return devices::readLine(source);
}

}  // namespace devices
