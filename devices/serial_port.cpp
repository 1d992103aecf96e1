#include "devices/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "console/flow/failure.h"
#include "console/flow/interrupt.h"
#include "devices/access_advice.h"
#include "devices/field_reader.h"
#include "devices/serial_line.h"

namespace devices {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A receiver that falls silent must never trap the user in a read.
constexpr auto SilenceLimit = std::chrono::seconds(5);
constexpr auto WriteStallLimit = std::chrono::seconds(5);
// How long one turn of a waiting read or a modem-line wait sleeps at most.
constexpr auto ReadSlice = milliseconds(100);
constexpr auto LineSlice = milliseconds(10);
constexpr int WriteSliceMs = 100;
// Reads per pump: enough to empty the driver, bounded against a flood.
constexpr int PumpReads = 16;
// After the driver's queue is empty the UART's own FIFO still sends.
constexpr auto CloseMargin = milliseconds(500);
constexpr auto ClosePause = milliseconds(50);
constexpr auto DrainPoll = milliseconds(10);

const char* lineName(int line) {
    switch (line) {
        case TIOCM_CTS:
            return "CTS";
        case TIOCM_DSR:
            return "DSR";
        default:
            return "CD";
    }
}

milliseconds until(Clock::time_point deadline) {
    return std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
}

std::uint64_t taken = 0;

// The terminal behind `fd` by its real device: /dev/tty names whichever
// terminal controls the process, and its own number says nothing of which.
std::optional<dev_t> terminalDevice(int fd) {
    if (!::isatty(fd)) return std::nullopt;
    unsigned int device = 0;
    if (::ioctl(fd, TIOCGDEV, &device) == 0) return device;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return st.st_rdev;
}

// Whether `fd` is the terminal the program's keyboard and screen are on:
// taking it as a receiver would leave the user no way to reach the program.
bool isOwnTerminal(int fd) {
    const auto device = terminalDevice(fd);
    if (!device) return false;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (terminalDevice(stream) == device) return true;
    int controlling;
    do controlling = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (controlling < 0 && errno == EINTR);
    if (controlling < 0) return false;
    const bool same = terminalDevice(controlling) == device;
    ::close(controlling);
    return same;
}

}  // namespace

class SerialPort::Source : public ByteSource {
  public:
    explicit Source(SerialPort& port) : port_(port) {}
    int peek() override { return port_.nextCharacter(); }
    void take() override {
        port_.ring_.pop();
        ++taken;
    }
    std::string readOperation() const override { return "read " + port_.name(); }

  private:
    SerialPort& port_;
};

SerialPort::SerialPort(console::Console& con, const SerialSettings& settings,
                       const std::string& path, Direction direction, bool modemLines,
                       const std::function<void()>& readWaitHook)
    : Target(settings.port, direction),
      con_(con),
      settings_(settings),
      event_(settings.port == "COM2" ? console::EventSource::SerialData2
                                     : console::EventSource::SerialData1),
      modemLines_(modemLines),
      readWaitHook_(readWaitHook),
      ring_(settings.receiveBufferSize) {
    try {
        open(path);
    } catch (const console::Failure& failure) {
        release();
        // Whatever stopped the open, the screens name the device it was.
        throw failure.about(path);
    } catch (...) {
        release();
        throw;
    }
}

SerialPort::~SerialPort() {
    release();
}

void SerialPort::open(const std::string& path) {
    const std::string operation = "open " + name();
    do fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        if (errno == EBUSY) throw console::Failure(operation, "port in use by another program");
        if (errno == EACCES)
            throw console::Failure::fromErrno(operation, EACCES).withAdvice(accessAdvice(path));
        throw console::Failure::fromErrno(operation, errno);
    }
    // Refused before the lock and the line settings touch it; closed without
    // the release's output flush, which would drop what the screen has sent.
    if (isOwnTerminal(fd_)) {
        ::close(std::exchange(fd_, -1));
        throw console::Failure(operation, "this is TERNO's own terminal");
    }
    int locked;
    do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK)
            throw console::Failure(operation, "port in use by another program");
        throw console::Failure::fromErrno(operation, errno);
    }
    applyLineSettings(fd_, settings_, operation);
    // The master side of a pseudo-terminal may reopen its slave; only a real
    // port is closed to every other open.
    if (!isPseudoTerminal(fd_)) {
        if (::ioctl(fd_, TIOCEXCL) != 0) throw console::Failure::fromErrno(operation, errno);
        exclusive_ = true;
    }
    // What arrived before the open, or was unread at the last close, is gone.
    ::tcflush(fd_, TCIFLUSH);
    lineErrors_ = lineErrorCount(fd_);

    if (modemLines_) {
        int lines = 0;
        if (settings_.dsrTimeoutMs > 0) lines |= TIOCM_DSR;
        if (settings_.cdTimeoutMs > 0) lines |= TIOCM_CAR;
        awaitLines(lines, settings_.openTimeoutMs(), operation);
    }

    // Characters of a port that is read count as waiting until they are;
    // a port opened to write never reads what its receiver says.
    watchId_ = con_.addWatch(
        fd_, [this] { pump(); },
        [this] { return this->direction() == Direction::Input && !ring_.empty(); });
    con_.events().setBacklogProbe(
        event_, [this] { return !ring_.empty() || (!disconnected_ && pendingInput(fd_) > 0); });
    probeSet_ = true;
}

void SerialPort::awaitLines(int lines, int timeoutMs, const std::string& operation) {
    if (lines == 0) return;
    const auto deadline = Clock::now() + milliseconds(timeoutMs);
    for (;;) {
        const auto status = modemLines(fd_);
        // A device that cannot report its lines counts as ready.
        if (!status) return;
        int missing = 0;
        for (int line : {TIOCM_CTS, TIOCM_DSR, TIOCM_CAR})
            if ((lines & line) && !(*status & line)) {
                missing = line;
                break;
            }
        if (missing == 0) return;
        const auto left = until(deadline);
        if (left.count() <= 0)
            throw console::Failure(operation, std::string(lineName(missing)) +
                                                  " not active within " +
                                                  std::to_string(timeoutMs) + " ms");
        con_.waitForInput(std::min(left, milliseconds(LineSlice)));
    }
}

std::uint64_t SerialPort::charactersTaken() {
    return taken;
}

void SerialPort::pump() {
    if (fd_ < 0 || disconnected_) return;
    unsigned char buffer[4096];
    bool took = false;
    for (int reads = 0; reads < PumpReads; ++reads) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i)
                if (!ring_.push(buffer[i])) overflowed_ = true;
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
        // End of file on a terminal is a hang-up; EIO and ENXIO are a
        // device that went away.
        disconnect();
        break;
    }
    if (took) {
        con_.events().noteOccurrence(event_);
        con_.noteActivity();
    }
}

bool SerialPort::hungUp() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void SerialPort::disconnect() {
    disconnected_ = true;
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
}

void SerialPort::checkReceiveErrors() {
    if (overflowed_) {
        overflowed_ = false;
        throw console::Failure("read " + name(), "receive buffer overflow");
    }
    if (lineErrors_ && !disconnected_) {
        const auto now = lineErrorCount(fd_);
        if (now && *now != *lineErrors_) {
            lineErrors_ = now;
            throw console::Failure("read " + name(), "receive error (overrun, framing or break)");
        }
    }
}

// What the driver holds is taken in when the console looks at the port, as
// every wait does, so a sentence costs no system call per field and an
// empty ring none of its own.
int SerialPort::nextCharacter() {
    if (!ring_.empty()) return ring_.front();
    const auto deadline = Clock::now() + SilenceLimit;
    for (;;) {
        if (!ring_.empty()) return ring_.front();
        if (disconnected_) throw console::Failure("read " + name(), "device disconnected");
        const auto left = until(deadline);
        if (left.count() <= 0)
            throw console::Failure("read " + name(), "no characters for 5 seconds");
        if (readWaitHook_) readWaitHook_();
        // The hook's key read may have taken characters in already.
        if (!ring_.empty()) return ring_.front();
        con_.waitForInput(std::min(left, milliseconds(ReadSlice)));
    }
}

std::string SerialPort::readField() {
    checkReceiveErrors();
    Source source(*this);
    return devices::readField(source, FieldRules::Serial);
}

void SerialPort::write(std::string_view bytes) {
    const std::string operation = "write " + name();
    if (disconnected_) throw console::Failure(operation, "device disconnected");
    if (modemLines_) {
        awaitLines(settings_.ctsTimeoutMs > 0 ? TIOCM_CTS : 0, settings_.ctsTimeoutMs, operation);
        awaitLines(settings_.dsrTimeoutMs > 0 ? TIOCM_DSR : 0, settings_.dsrTimeoutMs, operation);
        awaitLines(settings_.cdTimeoutMs > 0 ? TIOCM_CAR : 0, settings_.cdTimeoutMs, operation);
    }
    auto lastProgress = Clock::now();
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            written_ = true;
            lastProgress = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (Clock::now() - lastProgress >= WriteStallLimit)
                throw console::Failure(operation, "output not accepted for 5 seconds");
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, WriteSliceMs);
            console::checkInterrupt();
            continue;
        }
        if (n < 0 && (errno == EIO || errno == ENXIO || errno == ENODEV)) {
            disconnect();
            throw console::Failure(operation, "device disconnected");
        }
        throw console::Failure::fromErrno(operation, n < 0 ? errno : EIO);
    }
}

void SerialPort::drainOutput() {
    const auto queued = pendingOutput(fd_);
    if (!queued) return;
    const int bitsPerCharacter =
        1 + settings_.dataBits + (settings_.parity == 'N' ? 0 : 1) + settings_.stopBits;
    const auto lineTime =
        milliseconds(static_cast<long long>(*queued) * bitsPerCharacter * 1000 / settings_.speed);
    const auto deadline = Clock::now() + lineTime + CloseMargin;
    for (;;) {
        const auto left = pendingOutput(fd_);
        if (!left || *left == 0 || Clock::now() >= deadline) break;
        std::this_thread::sleep_for(DrainPoll);
    }
    std::this_thread::sleep_for(ClosePause);
}

void SerialPort::close() {
    if (written_ && !disconnected_) drainOutput();
    release();
}

void SerialPort::release() noexcept {
    if (watchId_ != 0) con_.removeWatch(std::exchange(watchId_, 0));
    if (probeSet_) {
        con_.events().setBacklogProbe(event_, nullptr);
        probeSet_ = false;
    }
    if (fd_ < 0) return;
    // What is still queued would hold close(2) for the driver's closing
    // wait (30 s on a UART): an abandoned port drops it.
    ::tcflush(fd_, TCOFLUSH);
    if (exclusive_) ::ioctl(fd_, TIOCNXCL);
    ::close(std::exchange(fd_, -1));
}

}  // namespace devices
