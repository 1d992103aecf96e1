/*
 * Reads or writes one disk file through a 64 KiB buffer, or builds its replacement in a temporary
 * file. The constructor opens the descriptor; reads refill input_ from it, and writes gather in
 * output_ until flush sends them on. Written data is complete only after close, which flushes the
 * rest and, for a replacement, renames the temporary over the destination. A non-empty temporary_
 * means a replacement is still pending, and the destructor then removes it.
 */
#include "devices/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <utility>

#include "console/failure.h"
#include "devices/file_names.h"
#include "devices/write_all.h"

namespace devices {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

DiskFile::DiskFile(const std::filesystem::path& directory, const std::string& name,
                   Direction direction)
    : Target(upper(name), direction) {
    const std::string operation = "open " + this->name();
    std::error_code error;
    const auto existing = filesNamed(directory, name, error);
    if (error) throw console::Failure::fromErrno(operation, error.value());

    if (direction == Direction::Replace) {
        openReplacement(directory, name, existing);
        return;
    }
    int fd;
    if (direction == Direction::Input) {
        if (existing.empty()) throw console::Failure::fromErrno(operation, ENOENT);
        do fd = ::open(existing.front().c_str(), O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    } else {
        const auto path = existing.empty() ? directory / name : existing.front();
        // O_TRUNC empties an existing file right here, before the first write; only
        // Direction::Replace keeps the old contents until close.
        do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) throw console::Failure::fromErrno(operation, errno);
    fd_ = UniqueFd(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) throw console::Failure::fromErrno(operation, errno);
    // Opening a directory read-only succeeds, so without this check the error would surface only
    // at the first read.
    if (S_ISDIR(st.st_mode)) throw console::Failure::fromErrno(operation, EISDIR);
    if (direction == Direction::Input) input_.resize(BufferSize);
}

DiskFile::~DiskFile() {
    discardReplacement();
}

void DiskFile::openReplacement(const std::filesystem::path& directory, const std::string& name,
                               const std::vector<std::filesystem::path>& existing) {
    const std::string operation = "open " + this->name();
    destination_ = existing.empty() ? directory / name : existing.front();
    // A file reached through a symbolic link is replaced where it really
    // lies, and the link stays.
    std::error_code linkError;
    if (std::filesystem::is_symlink(destination_, linkError)) {
        auto target = std::filesystem::canonical(destination_, linkError);
        if (!linkError) destination_ = std::move(target);
    }
    struct stat old {};
    const bool keepMode = !existing.empty() && ::stat(destination_.c_str(), &old) == 0;
    if (keepMode && S_ISDIR(old.st_mode)) throw console::Failure::fromErrno(operation, EISDIR);

    // A name of our own beside the file, so that the rename stays on its disk.
    static unsigned serial = 0;
    int fd = -1;
    // O_EXCL makes open fail rather than reuse a file that is already there; the next serial is
    // then tried, up to 100 times. For "gpswpt.dat" in process 1234 the first name is
    // ".gpswpt.dat.1234.1.tmp". An error other than EEXIST ends the loop at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary_ = destination_.parent_path() / ("." + name + "." + std::to_string(::getpid()) +
                                                   "." + std::to_string(++serial) + ".tmp");
        do fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        throw console::Failure::fromErrno(operation, error);
    }
    fd_ = UniqueFd(fd);
    // The replacement may be read by whoever could read the old file.
    if (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) {
        const int error = errno;
        // The destructor does not run when the constructor throws, so the temporary has to be
        // removed here. errno was copied first because the close and unlink may change it.
        discardReplacement();
        throw console::Failure::fromErrno(operation, error);
    }
}

// Returns the next byte without moving past it, and reads the file only once the buffer is used
// up. At the end of the file position_ and filled_ are both 0, so a later call asks the file
// again.
int DiskFile::peek() {
    if (position_ == filled_) {
        ssize_t n;
        do n = ::read(fd_.get(), input_.data(), input_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) throw console::Failure::fromErrno(readOperation(), errno);
        position_ = 0;
        filled_ = static_cast<std::size_t>(n);
        if (n == 0) return EndOfData;
    }
    return input_[position_];
}

std::string DiskFile::readField() {
    return devices::readField(*this, FieldRules::File);
}

void DiskFile::write(std::string_view bytes) {
    output_ += bytes;
    // With 65,000 bytes held, 600 more make 65,600, past the 65,536 limit, and all of them go out
    // together. A full disk may therefore show only at a later write or at close.
    if (output_.size() >= BufferSize) flush();
}

void DiskFile::flush() {
    // Emptied first: after a failure the same bytes are not written twice.
    const std::string pending = std::exchange(output_, {});
    try {
        writeAll(fd_.get(), pending, "write " + name());
    } catch (const console::Failure&) {
        writeFailed_ = true;
        throw;
    }
}

void DiskFile::close() {
    if (direction() == Direction::Replace) {
        commitReplacement();
        return;
    }
    if (direction() == Direction::Output) flush();
    if (fd_.close() != 0) throw console::Failure::fromErrno("close " + name(), errno);
}

void DiskFile::commitReplacement() {
    // The failed write was reported already; its half is not put in place.
    if (writeFailed_) {
        discardReplacement();
        return;
    }
    try {
        // The order matters: the data reaches the disk before the rename, or a crash could leave
        // the file's name on incomplete contents. A failure up to and including the rename leaves
        // the old file in place.
        flush();
        if (::fsync(fd_.get()) != 0) throw console::Failure::fromErrno("write " + name(), errno);
        if (fd_.close() != 0) throw console::Failure::fromErrno("close " + name(), errno);
        if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
            throw console::Failure::fromErrno("write " + name(), errno);
    } catch (const console::Failure&) {
        discardReplacement();
        throw;
    }
    temporary_.clear();
    // The rename is done and the new file in place: a directory that cannot
    // be synced (some file systems refuse) changes nothing the user can act on.
    UniqueFd directory(
        ::open(destination_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the directory makes the rename itself last through a crash.
    if (directory.valid()) ::fsync(directory.get());
}

void DiskFile::discardReplacement() {
    // Empty for plain input and output and after a commit, so the destructor can call this in
    // every case.
    if (temporary_.empty()) return;
    fd_.close();
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace devices
