#include "library/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "devices/files/disk_file.h"
#include "devices/files/file_names.h"
#include "library/library_file.h"

namespace library {

namespace {

// ".gpswpt.dat.lock": hidden, as the saves' temporaries are, and never the
// name of a library.
constexpr const char* LockPrefix = ".";
constexpr const char* LockSuffix = ".lock";

std::filesystem::path lockFileOf(const std::filesystem::path& directory,
                                 const std::string& fileName) {
    std::error_code error;
    const auto found = devices::filesNamed(directory, fileName, error);
    const auto library = devices::whereFileLies(
        found.empty() ? directory / devices::shownFileName(fileName) : found.front());
    return library.parent_path() /
           (LockPrefix + devices::foldedFileName(library.filename().string()) + LockSuffix);
}

devices::UniqueFd openLockFile(const std::filesystem::path& path, int flags) {
    const std::string shown = path.filename().string();
    try {
        // Never through a link put in its place.
        return devices::openRegular(path, flags | O_NOFOLLOW, "lock " + shown, shown, "");
    } catch (const console::Failure&) {
        return {};
    }
}

// True when the lock is had, false when the disk refused it.
bool lock(const devices::UniqueFd& fd, const std::string& fileName) {
    if (!fd.valid()) return false;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) throw LibraryInUse(devices::shownFileName(fileName));
    return false;
}

}  // namespace

LibraryLock::LibraryLock(const devices::Channels& channels, std::string_view fileName) {
    const std::string name(fileName);
    const auto path = lockFileOf(channels.deviceMap().directory, name);
    // Read only, so that the lock neither needs this user to be able to
    // write a lock file another one made nor keeps the disk from being
    // remounted read-only. NFS turns an exclusive flock into a POSIX lock,
    // which needs a descriptor open for writing, and refuses it on this one.
    devices::UniqueFd fd = openLockFile(path, O_RDONLY | O_CREAT);
    if (!fd.valid()) return;
    if (!lock(fd, name)) {
        fd = openLockFile(path, O_RDWR);
        if (!lock(fd, name)) return;
    }
    held_ = std::move(fd);
}

}  // namespace library
