#include "devices/printers/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "console/flow/failure.h"
#include "console/flow/interrupt.h"

namespace devices {

namespace {

// A missing printer device must fail the open, not turn into a file in /dev.
bool liesUnderDev(const std::string& path) {
    std::error_code ignored;
    const auto full = std::filesystem::absolute(path, ignored).lexically_normal();
    auto part = full.begin();
    return part != full.end() && ++part != full.end() && *part == "dev";
}

// Each turn of a wait for the printer: the console's wait, then one on the
// printer itself; either ends early when there is something to do.
constexpr auto ConsoleSlice = std::chrono::milliseconds(20);
constexpr int PrinterSliceMs = 20;

}  // namespace

PrinterPort::PrinterPort(console::Console& con, const std::string& port, const std::string& path)
    : Target(port, Direction::Output), con_(con), path_(path) {
    const std::string operation = "open " + port;
    // Non-blocking: a FIFO without a reader or a terminal without carrier
    // would hold the open, and a printer that stops taking data would hold
    // a write, where neither a key nor a signal could reach the program.
    int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    if (!liesUnderDev(path)) flags |= O_CREAT;
    int fd;
    do fd = ::open(path.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) throw failure(operation, errno);
    fd_ = UniqueFd(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) throw failure(operation, errno);
    // A parallel port reports an offline or paperless printer as an error
    // instead of waiting for it forever.
    if (S_ISCHR(st.st_mode) && major(st.st_rdev) == LP_MAJOR && ::ioctl(fd, LPABORT, 1) != 0)
        throw failure(operation, errno);
}

console::Failure PrinterPort::failure(const std::string& operation, int errnum) const {
    return console::Failure::fromErrno(operation, errnum).about(path_);
}

std::string PrinterPort::readField() {
    throw console::Failure("read " + name(), "a printer cannot be read").about(path_);
}

void PrinterPort::write(std::string_view bytes) {
    writePaper(lines_.form(bytes));
}

void PrinterPort::writePaper(std::string_view bytes) {
    auto lastTaken = std::chrono::steady_clock::now();
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            lastTaken = std::chrono::steady_clock::now();
        } else if (n < 0 && errno == EINTR) {
            console::checkInterrupt();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (std::chrono::steady_clock::now() - lastTaken >= StallLimit)
                throw console::Failure(
                    "write " + name(),
                    "Not accepting data for " + std::to_string(StallLimit.count()) + " seconds")
                    .about(path_);
            awaitRoom();
        } else {
            // A write that takes nothing and reports nothing would repeat forever.
            throw failure("write " + name(), n < 0 ? errno : EIO);
        }
    }
}

void PrinterPort::awaitRoom() {
    // Keys typed meanwhile wait for the caller, which reads them between
    // lines as it always does.
    con_.waitForInput(ConsoleSlice);
    console::checkInterrupt();
    pollfd printer{fd_.get(), POLLOUT, 0};
    // A signal cuts this short (poll is never restarted) and is seen here.
    ::poll(&printer, 1, PrinterSliceMs);
    console::checkInterrupt();
}

void PrinterPort::close() {
    if (fd_.close() != 0) throw failure("close " + name(), errno);
}

}  // namespace devices
