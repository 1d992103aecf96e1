/*
 * The constructor opens a pseudo-terminal pair and makes the slave raw; after that, bytes go out
 * and come in through the master. Both ends are opened non-blocking, so a full or an empty line
 * ends a loop here instead of stalling the caller. The splitter keeps an unfinished line from one
 * receive to the next.
 */
#include "tools/sim/sim_port.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "tools/sim/sim_error.h"

namespace sim {

namespace {

// More than this waiting unread on the slave side (whose line discipline
// holds 4096) means nobody is reading: it is stale, and a reader that comes
// along should see what is current.
constexpr int StaleBytes = 2048;

[[noreturn]] void fail(const std::string& what) {
    throw SimError(what + ": " + std::strerror(errno));
}

}  // namespace

SimPort::SimPort() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    // The slave cannot be opened before grantpt and unlockpt have succeeded, so this order
    // matters.
    if (!master_.valid() || ::grantpt(master_.get()) != 0 || ::unlockpt(master_.get()) != 0)
        fail("cannot open a pseudo-terminal");
    slavePath_ = ::ptsname(master_.get());
    slave_ = devices::UniqueFd(::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK));
    if (!slave_.valid()) fail("cannot open " + slavePath_);
    // Unless raw, the line discipline would echo what is sent back to the master, where receive
    // would take it for input.
    termios raw{};
    if (::tcgetattr(slave_.get(), &raw) != 0) fail("cannot read the settings of " + slavePath_);
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B4800);
    if (::tcsetattr(slave_.get(), TCSANOW, &raw) != 0) fail("cannot set " + slavePath_ + " raw");
}

SimPort::~SimPort() {
    if (!link_.empty()) ::unlink(link_.c_str());
}

void SimPort::linkAt(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) std::filesystem::remove(path, error);
    if (::symlink(slavePath_.c_str(), path.c_str()) != 0)
        fail("cannot make the link " + path.string());
    // Set only after symlink succeeded, so the destructor does not unlink a path this object did
    // not make.
    link_ = path;
}

void SimPort::send(std::string_view bytes) {
    int waiting = 0;
    // Counts what the slave's reader has left: 2048 bytes are kept, 2049 flush the whole queue
    // before the new bytes go in.
    if (::ioctl(slave_.get(), FIONREAD, &waiting) == 0 && waiting > StaleBytes)
        ::tcflush(slave_.get(), TCIFLUSH);
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN: the line is full; any other error: nothing can be sent.
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::vector<std::string> SimPort::receive() {
    char buffer[4096];
    std::vector<std::string> lines;
    for (;;) {
        const ssize_t n = ::read(master_.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (std::string& line : lines_.feed({buffer, static_cast<std::size_t>(n)}))
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace sim
