#include "devices/files/safe_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "console/flow/failure.h"
#include "devices/files/file_names.h"
#include "devices/files/file_version.h"

namespace devices {

namespace {

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// ".gpswpt.dat.PID.N.tmp" of a process that has gone: a save killed before
// its rename. Nothing else of the directory is touched.
void removeDeadLeftovers(const std::filesystem::path& directory, const std::string& file) {
    const std::string prefix = "." + file + ".";
    constexpr std::string_view Suffix = ".tmp";
    std::error_code error;
    std::vector<std::filesystem::path> dead;
    for (const auto& entry :
         std::filesystem::directory_iterator(directory.empty() ? "." : directory, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + Suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(Suffix))
            continue;
        const std::string_view middle = std::string_view(name).substr(
            prefix.size(), name.size() - prefix.size() - Suffix.size());
        const auto dot = middle.find('.');
        if (dot == std::string_view::npos || !allDigits(middle.substr(0, dot)) ||
            !allDigits(middle.substr(dot + 1)) || dot > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dot))));
        // EPERM means a process of another user runs under that number.
        if (pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH) dead.push_back(entry.path());
    }
    for (const auto& path : dead) ::unlink(path.c_str());
}

void syncDirectory(const std::filesystem::path& directory) {
    // Some file systems refuse to sync a directory; nothing the user can act on.
    UniqueFd fd(
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

// Every byte of `from` over the start of `to`, which is cut to that length
// and synced.
void copyContents(int from, int to, const std::string& operation) {
    char buffer[64 * 1024];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw console::Failure::fromErrno(operation, errno);
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t m =
                ::pwrite(to, buffer + done, static_cast<std::size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) throw console::Failure::fromErrno(operation, m < 0 ? errno : EIO);
            done += m;
        }
        offset += n;
    }
    if (::ftruncate(to, offset) != 0 || ::fsync(to) != 0)
        throw console::Failure::fromErrno(operation, errno);
}

}  // namespace

console::Failure notRegularFile(const std::string& operation, const std::string& shownName) {
    return console::Failure(operation, shownName + " is not a regular file");
}

SafeReplace::SafeReplace(const std::filesystem::path& directory, const std::string& file,
                         const std::filesystem::path& existing, const std::string& shownName,
                         UniqueFd& written)
    : file_(file), destination_(existing.empty() ? directory / shownFileName(file) : existing) {
    const std::string operation = "open " + shownName;
    // A file reached through a symbolic link is replaced where it really
    // lies, and the link stays.
    destination_ = whereFileLies(destination_);
    struct stat old {};
    replacesOldFile_ = !existing.empty() && ::stat(destination_.c_str(), &old) == 0;
    if (replacesOldFile_) {
        // A FIFO or a device is never replaced: only a regular file is a
        // library, a scratch file or a capture.
        if (!S_ISREG(old.st_mode)) throw notRegularFile(operation, shownName);
        // Root may write anything, yet a file with no write bit at all was
        // protected on purpose: it is refused as its open for writing would be.
        if ((old.st_mode & 0222) == 0) throw console::Failure::fromErrno(operation, EACCES);
        if (::faccessat(AT_FDCWD, destination_.c_str(), W_OK, AT_EACCESS) != 0)
            throw console::Failure::fromErrno(operation, errno);
    }
    removeDeadLeftovers(destination_.parent_path(), file_);

    // Private until it carries the old file's owner and mode.
    UniqueFd fd;
    for (int attempt = 0; !fd.valid() && attempt < 100; ++attempt) {
        temporary_ = sibling(".tmp");
        fd = UniqueFd::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                            replacesOldFile_ ? 0600 : 0666);
        if (!fd.valid() && errno != EEXIST) break;
    }
    if (!fd.valid()) {
        const int error = errno;
        temporary_.clear();
        throw console::Failure::fromErrno(operation, error);
    }
    written = std::move(fd);
    if (!replacesOldFile_) return;

    struct stat made {};
    int error = ::fstat(written.get(), &made) == 0 ? 0 : errno;
    if (!error && (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(written.get(), old.st_uid, old.st_gid) != 0) {
        // A saver who may write the file but not give it away: it keeps its
        // inode, and so its owner, by being written in place.
        if (errno == EPERM)
            inPlace_ = true;
        else
            error = errno;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (!error && !inPlace_ && ::fchmod(written.get(), old.st_mode & 07777) != 0) error = errno;
    if (error) {
        discard(written);
        throw console::Failure::fromErrno(operation, error);
    }
}

SafeReplace::~SafeReplace() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

std::filesystem::path SafeReplace::sibling(const std::string& suffix) {
    // A name of our own beside the file, so that the rename stays on its disk.
    static unsigned serial = 0;
    return destination_.parent_path() / ("." + file_ + "." + std::to_string(::getpid()) + "." +
                                         std::to_string(++serial) + suffix);
}

void SafeReplace::commit(UniqueFd& written, const std::string& name, SaveGuard* guard) {
    const std::string operation = "write " + name;
    if (::fsync(written.get()) != 0) throw console::Failure::fromErrno(operation, errno);
    FileVersion writing;
    if (guard) {
        writing = versionOf(written.get(), operation);
        // As late as it can be: only the rename comes after this look.
        // Someone who writes in between is not seen; that gap is as small
        // as a rename that cannot be made conditional leaves it.
        const FileVersion now = versionOfFile(destination_, operation, name);
        if (now.present && now != guard->known) {
            keepBeside(written, name, *guard);
            guard->known = writing;
            return;
        }
        guard->keptBeside.clear();
    }
    if (inPlace_) {
        writeInPlace(written.get(), name);
        discard(written);
    } else {
        if (written.close() != 0) throw console::Failure::fromErrno("close " + name, errno);
        if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
            throw console::Failure::fromErrno(operation, errno);
        temporary_.clear();
        syncDirectory(destination_.parent_path());
    }
    if (guard) guard->known = writing;
}

// A name is claimed by creating it, so that no file that appears meanwhile
// is ever renamed over; the temporary then takes the claimed name.
void SafeReplace::keepBeside(UniqueFd& written, const std::string& name, SaveGuard& guard) {
    const std::string operation = "write " + name;
    if (written.close() != 0) throw console::Failure::fromErrno("close " + name, errno);
    const std::filesystem::path directory = destination_.parent_path();
    for (int attempt = 0; attempt < BesideNameCount; ++attempt) {
        const std::string beside = besideName(file_, attempt);
        std::error_code error;
        const bool taken = !filesNamed(directory.empty() ? "." : directory, beside, error).empty();
        if (error) throw console::Failure::fromErrno(operation, error.value());
        if (taken) continue;
        const std::filesystem::path path = directory / beside;
        UniqueFd claim(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!claim.valid() && errno == EEXIST) continue;
        if (!claim.valid()) throw console::Failure::fromErrno(operation, errno);
        claim.close();
        if (::rename(temporary_.c_str(), path.c_str()) != 0) {
            const int failed = errno;
            ::unlink(path.c_str());
            throw console::Failure::fromErrno(operation, failed);
        }
        temporary_.clear();
        syncDirectory(directory);
        guard.keptBeside = beside;
        return;
    }
    throw console::Failure(operation,
                           "it was changed by another program, and no name is free "
                           "beside it for this one");
}

void SafeReplace::discard(UniqueFd& written) {
    written.close();
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

// The old contents are first copied to ".NAME.PID.N.bak" and synced; only
// then is the file overwritten. A failed overwrite puts the old contents
// back; should even that fail, the copy stays for the user. Leftover copies
// are never removed unasked: one of a killed save may be all that is left.
void SafeReplace::writeInPlace(int written, const std::string& name) {
    const std::string operation = "write " + name;
    const UniqueFd file = UniqueFd::open(destination_.c_str(), O_RDWR | O_CLOEXEC);
    if (!file.valid()) throw console::Failure::fromErrno(operation, errno);

    UniqueFd backup;
    std::filesystem::path backupPath;
    for (int attempt = 0; !backup.valid() && attempt < 100; ++attempt) {
        backupPath = sibling(".bak");
        backup =
            UniqueFd(::open(backupPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!backup.valid() && errno != EEXIST) break;
    }
    if (!backup.valid()) throw console::Failure::fromErrno(operation, errno);
    try {
        copyContents(file.get(), backup.get(), operation);
    } catch (const console::Failure&) {
        ::unlink(backupPath.c_str());
        throw;
    }
    syncDirectory(backupPath.parent_path());

    try {
        copyContents(written, file.get(), operation);
    } catch (const console::Failure&) {
        try {
            UniqueFd copy(::open(backupPath.c_str(), O_RDONLY | O_CLOEXEC));
            copyContents(copy.get(), file.get(), operation);
            ::unlink(backupPath.c_str());
        } catch (const console::Failure&) {
            // The copy beside the file is the old contents now.
        }
        throw;
    }
    ::unlink(backupPath.c_str());
}

}  // namespace devices
