/*
 * Sets a terminal to raw mode with the given speed and framing, and asks the kernel about a
 * descriptor's lines, errors and queues. Applying settings is read, change, write, then read back,
 * and throws when a step fails. The queries do not throw: a failed ioctl gives an empty optional,
 * or zero for pending input. They keep no state between calls.
 */
#include "devices/receivers/serial_line.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <array>
#include <cerrno>
#include <utility>

#include "console/flow/failure.h"

namespace devices {

namespace {

constexpr std::array<std::pair<int, speed_t>, 13> Speeds{{{110, B110},
                                                          {150, B150},
                                                          {300, B300},
                                                          {600, B600},
                                                          {1200, B1200},
                                                          {1800, B1800},
                                                          {2400, B2400},
                                                          {4800, B4800},
                                                          {9600, B9600},
                                                          {19200, B19200},
                                                          {38400, B38400},
                                                          {57600, B57600},
                                                          {115200, B115200}}};

// Unix98 pseudo-terminal slaves.
constexpr unsigned PtySlaveFirstMajor = 136;
constexpr unsigned PtySlaveLastMajor = 143;

// B0 can stand for an unknown speed because no entry of the table has it.
speed_t speedCode(int speed) {
    for (const auto& [baud, code] : Speeds)
        if (baud == speed) return code;
    return B0;
}

// Any count other than 5, 6 or 7 is taken as 8.
tcflag_t characterSize(int dataBits) {
    switch (dataBits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        default:
            return CS8;
    }
}

}  // namespace

bool supportedSpeed(int speed) {
    return speedCode(speed) != B0;
}

// The speed must be one that supportedSpeed() accepts: any other becomes B0, which termios defines
// as hanging up the line. The caller keeps ownership of the descriptor.
void applyLineSettings(int fd, const SerialSettings& s, const std::string& operation) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) throw console::Failure::fromErrno(operation, errno);
    // With these flags clear, control characters and line ends arrive as plain data, and XON and
    // XOFF bytes do not stop the flow.
    t.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    if (s.parity != 'N') t.c_iflag |= INPCK;
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // The character size is a field of several bits, so it must be cleared before the new size is
    // or-ed in; otherwise old and new bits would mix.
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL makes the line ignore carrier, so a receiver that does not drive it can still be
    // read; CREAD turns the receiving side on.
    t.c_cflag |= characterSize(s.dataBits) | CLOCAL | CREAD;
    if (s.parity != 'N') t.c_cflag |= PARENB;
    // PARENB alone means even parity, so every parity other than 'N' and 'O' ends up even.
    if (s.parity == 'O') t.c_cflag |= PARODD;
    if (s.stopBits == 2) t.c_cflag |= CSTOPB;
    // VMIN 1 keeps an empty read apart from a hang-up: with O_NONBLOCK it
    // fails with EAGAIN, while a hung-up line reads as end of file.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    const speed_t speed = speedCode(s.speed);
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0)
        throw console::Failure::fromErrno(operation, errno);
    int result;
    // TCSANOW applies the settings without waiting for queued output. A signal may interrupt the
    // call, which is then simply repeated.
    do result = ::tcsetattr(fd, TCSANOW, &t);
    while (result != 0 && errno == EINTR);
    if (result != 0) throw console::Failure::fromErrno(operation, errno);

    // tcsetattr succeeds when any part was taken; a driver that cannot do
    // the speed or the bits quietly keeps its own, so read them back.
    termios check{};
    if (::tcgetattr(fd, &check) != 0) throw console::Failure::fromErrno(operation, errno);
    // Only size, parity, stop bits and speed must match. If 7 data bits with even parity were
    // asked for and the driver stayed at 8 without parity, the masks differ and the open fails
    // instead of reading garbled text.
    constexpr tcflag_t Framing = CSIZE | PARENB | PARODD | CSTOPB;
    if ((check.c_cflag & Framing) != (t.c_cflag & Framing) || ::cfgetospeed(&check) != speed ||
        ::cfgetispeed(&check) != speed)
        throw console::Failure(operation, "line settings not accepted by the device");
}

// A descriptor that cannot be examined, or is no character device, counts as no pseudo-terminal.
bool isPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned deviceMajor = major(st.st_rdev);
    return deviceMajor >= PtySlaveFirstMajor && deviceMajor <= PtySlaveLastMajor;
}

// Nothing when the driver does not report modem lines, which differs from zero, where all of them
// are off.
std::optional<int> modemLines(int fd) {
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) != 0) return std::nullopt;
    return bits;
}

std::optional<long> lineErrorCount(int fd) {
    serial_icounter_struct counts{};
    if (::ioctl(fd, TIOCGICOUNT, &counts) != 0) return std::nullopt;
    // The counters are running totals, so new errors show as the difference between two readings.
    // Widening the first one makes the whole sum a long.
    return static_cast<long>(counts.frame) + counts.overrun + counts.brk + counts.buf_overrun;
}

int pendingInput(int fd) {
    int count = 0;
    // A failed query reads as nothing waiting, so callers that need to notice a lost device must
    // learn it from a read.
    if (::ioctl(fd, FIONREAD, &count) != 0) return 0;
    return count;
}

// Unlike pending input, a failure stays distinct from zero, so an unknown queue is not mistaken
// for one that has drained.
std::optional<int> pendingOutput(int fd) {
    int count = 0;
    if (::ioctl(fd, TIOCOUTQ, &count) != 0) return std::nullopt;
    return count;
}

}  // namespace devices
