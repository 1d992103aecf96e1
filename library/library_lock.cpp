/*
 * Keeps an exclusive flock on the library file for as long as held_ keeps its descriptor open. The
 * lock belongs to the opened file, not to its name, so after a save has put a new file under that
 * name followSave must lock that one.
 */
#include "library/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "devices/file_names.h"
#include "library/library_file.h"

namespace library {

LibraryLock::LibraryLock(const devices::Channels& channels, std::string_view fileName)
    : directory_(channels.deviceMap().directory), fileName_(fileName) {
    devices::UniqueFd fd = openLibrary();
    if (!fd.valid()) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        held_ = std::move(fd);
    } else if (errno == EWOULDBLOCK) {
        throw LibraryInUse(devices::shownFileName(fileName_));
    }
}

void LibraryLock::followSave() {
    devices::UniqueFd fd = openLibrary();
    struct stat now {
    }, locked{};
    if (!fd.valid() || ::fstat(fd.get(), &now) != 0) return;
    // Inode numbers are unique only within one file system, so the device is compared as well.
    if (held_.valid() && ::fstat(held_.get(), &locked) == 0 && now.st_ino == locked.st_ino &&
        now.st_dev == locked.st_dev)
        return;
    // The new file is locked before held_ gives up the old one.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) held_ = std::move(fd);
}

devices::UniqueFd LibraryLock::openLibrary() const {
    std::error_code error;
    const auto found = devices::filesNamed(directory_, fileName_, error);
    if (error || found.empty()) return {};
    // Never waits on whatever stands under the library's name.
    return devices::UniqueFd(::open(found.front().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace library
