#include "devices/printers/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "console/flow/failure.h"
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

PrinterPort::PrinterPort(console::Console& con, const std::string& port, const std::string& path)
    : Target(port, Direction::Output), con_(con), path_(path) {
    const std::string operation = "open " + port;
    // Non-blocking: a FIFO without a reader or a terminal without carrier
    // would hold the open, and a printer that stops taking data would hold
    // a write, where neither a key nor a signal could reach the program.
    int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    if (!liesUnderDev(path)) flags |= O_CREAT;
    fd_ = UniqueFd::open(path.c_str(), flags, 0666);
    if (!fd_.valid()) throw failure(operation, errno);

    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) throw failure(operation, errno);
    // A parallel port reports an offline or paperless printer as an error
    // instead of waiting for it forever.
    if (S_ISCHR(st.st_mode) && major(st.st_rdev) == LP_MAJOR && ::ioctl(fd_.get(), LPABORT, 1) != 0)
        throw failure(operation, errno);
}

console::Failure PrinterPort::failure(const std::string& operation, int errnum) const {
    return console::Failure::fromErrno(operation, errnum).about(path_);
}

std::string PrinterPort::readField() {
    throw console::Failure("read " + name(), "a printer cannot be read").about(path_);
}

void PrinterPort::write(std::string_view bytes) {
    // Keys typed while the printer is full wait for the caller, which reads
    // them between lines as it always does.
    bool tookSome = false;
    try {
        writePaced({.con = con_, .fd = fd_.get(), .stall = "Not accepting data"},
                   lines_.form(bytes), "write " + name(), {}, tookSome);
    } catch (const console::Failure& failed) {
        throw failed.about(path_);
    }
}

void PrinterPort::close() {
    if (fd_.close() != 0) throw failure("close " + name(), errno);
}

}  // namespace devices
