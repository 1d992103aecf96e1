#include "devices/receive_intake.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include "console/flow/failure.h"
#include "devices/field_reader.h"
#include "devices/serial_line.h"
#include "devices/write_all.h"

namespace devices {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A receiver that falls silent must never trap the user in a read.
constexpr auto SilenceLimit = std::chrono::seconds(5);
// How long one turn of a waiting read sleeps at most.
constexpr auto ReadSlice = milliseconds(100);
// Reads per pump: enough to empty the driver, bounded against a flood.
constexpr int PumpReads = 16;

std::uint64_t taken = 0;

}  // namespace

class ReceiveIntake::Source : public ByteSource {
  public:
    explicit Source(ReceiveIntake& intake) : intake_(intake) {}
    int peek() override { return intake_.nextCharacter(); }
    void take() override {
        intake_.ring_.pop();
        ++taken;
    }
    std::string readOperation() const override { return "read " + intake_.port_; }

  private:
    ReceiveIntake& intake_;
};

ReceiveIntake::ReceiveIntake(console::Console& con, const std::string& port, std::size_t capacity,
                             const std::function<void()>& readWaitHook)
    : con_(con),
      port_(port),
      event_(port == "COM2" ? console::EventSource::SerialData2
                            : console::EventSource::SerialData1),
      ring_(capacity),
      readWaitHook_(readWaitHook) {}

void ReceiveIntake::start(int fd, bool reads, Recording recording) {
    fd_ = fd;
    recording_ = std::move(recording);
    watchId_ = con_.addWatch(
        fd_, [this] { pump(); }, [this, reads] { return reads && !ring_.empty(); });
    con_.events().setBacklogProbe(
        event_, [this] { return !ring_.empty() || (!disconnected_ && pendingInput(fd_) > 0); });
}

void ReceiveIntake::stop() noexcept {
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
    if (fd_ >= 0) con_.events().setBacklogProbe(event_, nullptr);
    fd_ = -1;
}

std::uint64_t ReceiveIntake::charactersTaken() {
    return taken;
}

void ReceiveIntake::pump() {
    if (fd_ < 0 || disconnected_) return;
    unsigned char buffer[4096];
    bool took = false;
    for (int reads = 0; reads < PumpReads; ++reads) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            std::size_t kept = 0;
            for (ssize_t i = 0; i < n; ++i) {
                if (keep_ && !keep_(buffer[i])) continue;
                buffer[kept++] = buffer[i];
                if (!ring_.push(buffer[i])) overflowed_ = true;
            }
            if (recording_.fd.valid()) record(buffer, kept);
            took = true;
            // A short read has emptied the driver: asking again would only
            // cost a failing read.
            if (static_cast<std::size_t>(n) < sizeof buffer) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Woken with nothing to read: a hang-up would wake every poll.
            if (!took && hungUp()) disconnect();
            break;
        }
        // End of file on a terminal is a hang-up, on a connection its
        // close; EIO and ENXIO are a device that went away.
        disconnect();
        break;
    }
    if (took) {
        con_.events().noteOccurrence(event_);
        con_.noteActivity();
    }
}

// The console calls the pump from its poll: a recording that fails is
// reported by the next read and goes no further.
void ReceiveIntake::record(const unsigned char* bytes, std::size_t count) noexcept {
    try {
        writeAll(recording_.fd.get(), {reinterpret_cast<const char*>(bytes), count},
                 "record " + port_);
    } catch (const console::Failure& failure) {
        recordingFailed_ = failure.about(recording_.path);
        recording_.fd.close();
    }
}

bool ReceiveIntake::hungUp() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void ReceiveIntake::disconnect() {
    disconnected_ = true;
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
}

void ReceiveIntake::checkOverflow() {
    if (!overflowed_) return;
    overflowed_ = false;
    throw console::Failure("read " + port_, "receive buffer overflow");
}

// What the descriptor holds is taken in when the console looks at it, as
// every wait does, so a sentence costs no system call per field and an
// empty ring none of its own.
int ReceiveIntake::nextCharacter() {
    if (!ring_.empty()) return ring_.front();
    const auto deadline = Clock::now() + SilenceLimit;
    for (;;) {
        if (!ring_.empty()) return ring_.front();
        if (disconnected_) throw console::Failure("read " + port_, "device disconnected");
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw console::Failure("read " + port_, "no characters for 5 seconds");
        if (readWaitHook_) readWaitHook_();
        // The hook's key read may have taken characters in already.
        if (!ring_.empty()) return ring_.front();
        con_.waitForInput(std::min(left, milliseconds(ReadSlice)));
    }
}

std::string ReceiveIntake::readField() {
    if (recordingFailed_) {
        const console::Failure failure = *recordingFailed_;
        recordingFailed_.reset();
        throw failure;
    }
    Source source(*this);
    return devices::readField(source, FieldRules::Serial);
}

}  // namespace devices
