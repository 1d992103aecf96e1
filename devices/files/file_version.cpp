/*
 * Reduces a file's contents to a size and a hash that can be compared later. versionOfFile() opens
 * a path and hands the descriptor to versionOf(), which reads it in chunks to the end.
 */
#include "devices/files/file_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/flow/failure.h"
#include "devices/files/disk_file.h"
#include "devices/unique_fd.h"

namespace devices {

namespace {

constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;
constexpr std::size_t ChunkSize = 64 * 1024;

}  // namespace

FileVersion versionOf(int fd, const std::string& operation) {
    // An empty file is present with the starting hash, so it differs from a missing one.
    FileVersion version{true, 0, FnvOffset};
    unsigned char chunk[ChunkSize];
    for (;;) {
        // pread leaves the descriptor's own offset alone; the size counted so far is the next
        // position.
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(version.size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw console::Failure::fromErrno(operation, errno);
        if (n == 0) return version;
        for (ssize_t i = 0; i < n; ++i) version.hash = (version.hash ^ chunk[i]) * FnvPrime;
        version.size += static_cast<std::uint64_t>(n);
    }
}

FileVersion versionOfFile(const std::filesystem::path& path, const std::string& operation,
                          const std::string& shownName) {
    struct stat st {};
    // Only ENOENT means absent; other errors are left for openRegular() to report.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return {};
    const UniqueFd fd = openRegular(path, O_RDONLY, operation, shownName, "");
    return versionOf(fd.get(), operation);
}

}  // namespace devices
