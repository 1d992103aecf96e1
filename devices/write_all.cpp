#include "devices/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "console/flow/failure.h"

namespace devices {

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

}  // namespace devices
