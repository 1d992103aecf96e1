/*
 * Reads a file whole into a string, and writes one through a SafeReplace. The order of the write
 * matters: the replacement is set up first, all bytes go to its descriptor, and only then is it
 * committed, so a failed write throws before the commit is reached.
 */
#include "exchange/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/flow/failure.h"
#include "devices/disk_file.h"
#include "devices/safe_replace.h"
#include "devices/unique_fd.h"
#include "devices/write_all.h"

namespace exchange {

std::string readFileBytes(const std::filesystem::path& path, const std::string& shownName) {
    const std::string operation = "read " + shownName;
    const devices::UniqueFd fd = devices::openRegular(path, O_RDONLY, operation, shownName, "");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw console::Failure::fromErrno(operation, errno);
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

void replaceFile(const std::filesystem::path& path, const std::string& bytes,
                 const std::string& shownName) {
    // A bare name such as "w.gpx" has no parent path, so the current directory stands in.
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    // Declared before the replacement so that it is destroyed after it.
    devices::UniqueFd written;
    devices::SafeReplace replacement(directory, path.filename().string(),
                                     directory / path.filename(), shownName, written);
    devices::writeAll(written.get(), bytes, "write " + shownName);
    replacement.commit(written, shownName);
}

}  // namespace exchange
