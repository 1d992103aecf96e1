/*
 * Reads a whole file under a size limit, and writes one through a temporary that takes the file's
 * place only after every byte is written. Reading checks the size twice, before and during the
 * read. Replacing runs in two steps, construction and then put, which replaceFile does in one go.
 */
#include "exchange/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "console/flow/failure.h"
#include "devices/files/disk_file.h"
#include "devices/write_all.h"

namespace exchange {

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         const std::string& shownName, std::size_t limit) {
    const std::string operation = "read " + shownName;
    const devices::UniqueFd fd = devices::openRegular(path, O_RDONLY, operation, shownName, "");
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) throw console::Failure::fromErrno(operation, errno);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    // The file may grow while it is read: no more than one byte past the
    // limit is taken.
    for (;;) {
        // At least 1 here, since bytes never exceeds the limit at this point; a read of 0
        // therefore means the end of the file. With a limit of 100 and 100 bytes held, one more is
        // asked for, and getting it means too large. The limit must be below the largest size_t,
        // or the sum wraps.
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t n = ::read(fd.get(), buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw console::Failure::fromErrno(operation, errno);
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) return std::nullopt;
    }
}

namespace {

std::filesystem::path directoryOf(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, so the current directory stands in.
    return path.has_parent_path() ? path.parent_path() : ".";
}

}  // namespace

void replaceFile(const std::filesystem::path& path, const std::string& bytes,
                 const std::string& shownName) {
    FileReplacement(path, shownName).put(bytes);
}

// written_ is handed to replacement_ and so must stay declared before it, as members are built in
// that order.
FileReplacement::FileReplacement(const std::filesystem::path& path, const std::string& shownName)
    : shownName_(shownName),
      replacement_(directoryOf(path), path.filename().string(), directoryOf(path) / path.filename(),
                   shownName, written_) {}

void FileReplacement::put(const std::string& bytes) {
    // Throws on failure, so commit is never reached with part of the bytes.
    devices::writeAll(written_.get(), bytes, "write " + shownName_);
    replacement_.commit(written_, shownName_);
}

}  // namespace exchange
