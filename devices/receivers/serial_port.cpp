#include "devices/receivers/serial_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include "console/flow/failure.h"
#include "devices/access_advice.h"
#include "devices/receivers/port_holder.h"
#include "devices/receivers/serial_line.h"

namespace devices {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long one turn of a modem-line wait sleeps at most.
constexpr auto LineSlice = milliseconds(10);
// After the driver's queue is empty the UART's own FIFO still sends.
constexpr auto ClosePause = milliseconds(50);
// How often a waiting monitor looks whether the port's name still leads
// to the device it opened.
constexpr auto LinkLook = std::chrono::seconds(1);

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
    const UniqueFd controlling =
        UniqueFd::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    return controlling.valid() && terminalDevice(controlling.get()) == device;
}

}  // namespace

SerialPort::SerialPort(console::Console& con, const SerialSettings& settings,
                       const std::string& path, Direction direction, bool modemLines,
                       TurnHook readWaitHook, Recording recording)
    : Target(std::string(portRow(settings.port).name), direction, std::move(readWaitHook)),
      con_(con),
      settings_(settings),
      modemLines_(modemLines),
      intake_(con, settings.port, settings.receiveBufferSize),
      transmit_(settings) {
    try {
        open(path, std::move(recording));
    } catch (const console::Failure& failure) {
        release(true);
        // Whatever stopped the open, the screens name the device it was.
        throw failure.about(path);
    } catch (...) {
        release(true);
        throw;
    }
}

SerialPort::~SerialPort() {
    release(true);
}

void SerialPort::open(const std::string& path, Recording recording) {
    const std::string operation = "open " + name();
    fd_ = UniqueFd::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (!fd_.valid()) {
        if (errno == EBUSY) throw console::Failure(operation, portInUseReason(path));
        if (errno == EACCES)
            throw console::Failure::fromErrno(operation, EACCES).withAdvice(accessAdvice(path));
        throw console::Failure::fromErrno(operation, errno);
    }
    // Refused before the lock and the line settings touch it; closed without
    // the release's output flush, which would drop what the screen has sent.
    if (isOwnTerminal(fd_.get())) {
        fd_.close();
        throw console::Failure(operation, "this is TERNO's own terminal");
    }
    int locked;
    do locked = ::flock(fd_.get(), LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) throw console::Failure(operation, portInUseReason(path));
        throw console::Failure::fromErrno(operation, errno);
    }
    applyLineSettings(fd_.get(), settings_, operation);
    // The master side of a pseudo-terminal may reopen its slave; only a real
    // port is closed to every other open.
    if (!isPseudoTerminal(fd_.get())) {
        if (::ioctl(fd_.get(), TIOCEXCL) != 0) throw console::Failure::fromErrno(operation, errno);
        exclusive_ = true;
    }
    // What arrived before the open, or was unread at the last close, is gone.
    ::tcflush(fd_.get(), TCIFLUSH);
    lineErrors_ = lineErrorCount(fd_.get());
    struct stat st {};
    if (::fstat(fd_.get(), &st) == 0) {
        device_ = st.st_rdev;
        node_ = st.st_ino;
    }
    path_ = path;
    lastLook_ = Clock::now();

    if (modemLines_) {
        int lines = 0;
        if (settings_.dsrTimeoutMs > 0) lines |= TIOCM_DSR;
        if (settings_.cdTimeoutMs > 0) lines |= TIOCM_CAR;
        awaitLines(lines, settings_.openTimeoutMs(), operation);
    }

    // Characters of a port that is read count as waiting until they are;
    // a port opened to write never reads what its receiver says.
    intake_.start(fd_.get(), direction() == Direction::Input, Intake::Line, std::move(recording));
}

void SerialPort::awaitLines(int lines, int timeoutMs, const std::string& operation) {
    if (lines == 0) return;
    int missing = 0;
    const bool active = waitUntil(con_, Clock::now() + milliseconds(timeoutMs), LineSlice, [&] {
        const auto status = modemLines(fd_.get());
        // A device that cannot report its lines counts as ready.
        if (!status) return true;
        missing = 0;
        for (int line : {TIOCM_CTS, TIOCM_DSR, TIOCM_CAR})
            if ((lines & line) && !(*status & line)) {
                missing = line;
                break;
            }
        return missing == 0;
    });
    if (!active)
        throw console::Failure(operation, std::string(lineName(missing)) + " not active within " +
                                              std::to_string(timeoutMs) + " ms");
}

void SerialPort::checkLink() {
    if (intake_.disconnected() || Clock::now() - lastLook_ < LinkLook) return;
    lastLook_ = Clock::now();
    struct stat st {};
    const bool gone = ::stat(path_.c_str(), &st) != 0 ? errno == ENOENT || errno == ENOTDIR
                                                      : st.st_rdev != device_ || st.st_ino != node_;
    if (gone) intake_.disconnect();
}

void SerialPort::checkReceiveErrors() {
    intake_.checkOverflow();
    if (lineErrors_ && !intake_.disconnected()) {
        const auto now = lineErrorCount(fd_.get());
        if (now && *now != *lineErrors_) {
            lineErrors_ = now;
            throw console::Failure("read " + name(), "receive error (overrun, framing or break)");
        }
    }
}

std::string SerialPort::readField() {
    checkReceiveErrors();
    return intake_.readField(waitHook());
}

std::string SerialPort::readLine() {
    checkReceiveErrors();
    return intake_.readLine(waitHook());
}

void SerialPort::awaitSendingLines(const std::string& operation) {
    if (!modemLines_) return;
    awaitLines(settings_.ctsTimeoutMs > 0 ? TIOCM_CTS : 0, settings_.ctsTimeoutMs, operation);
    awaitLines(settings_.dsrTimeoutMs > 0 ? TIOCM_DSR : 0, settings_.dsrTimeoutMs, operation);
    awaitLines(settings_.cdTimeoutMs > 0 ? TIOCM_CAR : 0, settings_.cdTimeoutMs, operation);
}

void SerialPort::write(std::string_view bytes) {
    const std::string operation = "write " + name();
    if (intake_.disconnected()) throw console::Failure(operation, "device disconnected");
    awaitSendingLines(operation);
    // An unplugged device fails its writes with one of these.
    if (!writePaced(line(), bytes, operation, {EIO, ENXIO, ENODEV}, written_)) {
        intake_.disconnect();
        throw console::Failure(operation, "device disconnected");
    }
}

// A pseudo-terminal's queue always reads as empty, and what its reader has
// not taken stays there after the close: the transmit buffer's line time is
// the wait. A UART's queue empties at the line rate as the buffer's does.
void SerialPort::drainOutput() {
    const std::string operation = "close " + name();
    awaitSent(line(), operation, [&]() -> std::optional<int> {
        // A receiver that has gone takes nothing more.
        if (intake_.disconnected()) return std::nullopt;
        awaitSendingLines(operation);
        return pendingOutput(fd_.get()).value_or(0);
    });
    con_.pause(ClosePause);
}

PacedLine SerialPort::line() {
    return {.con = con_, .fd = fd_.get(), .transmit = &transmit_};
}

void SerialPort::close() {
    if (written_ && !intake_.disconnected()) drainOutput();
    release(intake_.disconnected());
}

void SerialPort::release(bool dropUnsent) noexcept {
    intake_.stop();
    if (!fd_.valid()) return;
    // What is still queued would hold close(2) for the driver's closing
    // wait (30 s on a UART). An orderly close has let it go out; a
    // pseudo-terminal keeps it for its reader, and a flush would drop it.
    if (dropUnsent) ::tcflush(fd_.get(), TCOFLUSH);
    if (exclusive_) ::ioctl(fd_.get(), TIOCNXCL);
    fd_.close();
}

}  // namespace devices
