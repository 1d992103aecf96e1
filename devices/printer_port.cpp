#include "devices/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>

#include "console/failure.h"
#include "devices/write_all.h"

namespace devices {

namespace {

// A missing printer device must fail the open, not turn into a file in /dev.
bool liesUnderDev(const std::string& path) {
    std::error_code ignored;
    const auto full = std::filesystem::absolute(path, ignored).lexically_normal();
    auto part = full.begin();
    return part != full.end() && ++part != full.end() && *part == "dev";
}

}  // namespace

PrinterPort::PrinterPort(const std::string& port, const std::string& path)
    : Target(port, Direction::Output) {
    const std::string operation = "open " + port;
    // O_NONBLOCK only for the open itself: a FIFO without a reader or a
    // terminal without carrier would otherwise hold the program there.
    int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    if (!liesUnderDev(path)) flags |= O_CREAT;
    int fd;
    do fd = ::open(path.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) throw console::Failure::fromErrno(operation, errno);
    fd_ = UniqueFd(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) throw console::Failure::fromErrno(operation, errno);
    // A parallel port reports an offline or paperless printer as an error
    // instead of waiting for it forever.
    if (S_ISCHR(st.st_mode) && major(st.st_rdev) == LP_MAJOR && ::ioctl(fd, LPABORT, 1) != 0)
        throw console::Failure::fromErrno(operation, errno);
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        throw console::Failure::fromErrno(operation, errno);
}

std::string PrinterPort::readField() {
    throw console::Failure("read " + name(), "a printer cannot be read");
}

void PrinterPort::write(std::string_view bytes) {
    std::string paper;
    paper.reserve(bytes.size() + 2);
    for (char c : bytes) {
        if (c == '\r' || c == '\n') {
            column_ = 0;
        } else {
            if (column_ == LineWidth) {
                paper += "\r\n";
                column_ = 0;
            }
            ++column_;
        }
        paper += c;
    }
    writeAll(fd_.get(), paper, "write " + name());
}

void PrinterPort::close() {
    if (fd_.close() != 0) throw console::Failure::fromErrno("close " + name(), errno);
}

}  // namespace devices
