/*
 * Moves a channel's bytes between a directory file and memory. The constructor finds the file by
 * name and opens it for input, output or replacement. readField() then draws bytes through peek(),
 * which refills input_ when it runs dry, while write() gathers them in output_ until flush() sends
 * them to fd_. A replacement uses the same fd_, which SafeReplace points at a temporary, and takes
 * the file's place in close().
 */
#include "devices/files/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "console/flow/failure.h"
#include "devices/files/file_names.h"
#include "devices/files/safe_replace.h"
#include "devices/write_all.h"

namespace devices {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// The file as failures name it: with its directory, from the root.
std::string shownPath(const std::filesystem::path& path) {
    std::error_code error;
    const auto full = std::filesystem::absolute(path, error);
    return (error ? path : full).lexically_normal().string();
}

}  // namespace

UniqueFd openRegular(const std::filesystem::path& path, int flags, const std::string& operation,
                     const std::string& shownName, const std::string& subject) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw notRegularFile(operation, shownName).about(subject);
    UniqueFd file = UniqueFd::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (!file.valid()) throw console::Failure::fromErrno(operation, errno).about(subject);
    const int fd = file.get();
    if (::fstat(fd, &st) != 0) throw console::Failure::fromErrno(operation, errno).about(subject);
    if (!S_ISREG(st.st_mode)) throw notRegularFile(operation, shownName).about(subject);
    // Non-blocking mode was wanted for the open alone; later reads and writes get an ordinary
    // blocking descriptor.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        throw console::Failure::fromErrno(operation, errno).about(subject);
    return file;
}

DiskFile::DiskFile(const std::filesystem::path& directory, const std::string& name,
                   Direction direction, SaveGuard* guard)
    : Target(shownFileName(name), direction), guard_(guard) {
    const std::string operation = "open " + this->name();
    std::error_code error;
    const auto existing = filesNamed(directory, name, error);
    // The file found, or the one looked for under the name messages give it.
    subject_ = shownPath(existing.empty() ? directory / this->name() : existing.front());
    // Checked after subject_ is set, so that this failure can name the file too.
    if (error) throw console::Failure::fromErrno(operation, error.value()).about(subject_);

    if (direction == Direction::Replace) {
        openReplacement(directory, name, existing);
        return;
    }
    if (direction == Direction::Input) {
        if (existing.empty()) throw console::Failure::fromErrno(operation, ENOENT).about(subject_);
        fd_ = openRegular(existing.front(), O_RDONLY, operation, this->name(), subject_);
        // peek() reads input_.size() bytes, so the buffer needs its full size here: a read of zero
        // bytes would look like the end of the file.
        input_.resize(BufferSize);
    } else {
        const auto path = existing.empty() ? directory / shownFileName(name) : existing.front();
        fd_ = openRegular(path, O_WRONLY | O_CREAT | O_TRUNC, operation, this->name(), subject_);
    }
}

// Nothing is flushed here: bytes still in output_ reach the file only through close().
DiskFile::~DiskFile() {
    discardReplacement();
}

void DiskFile::openReplacement(const std::filesystem::path& directory, const std::string& name,
                               const std::vector<std::filesystem::path>& existing) {
    try {
        // SafeReplace stores the temporary's descriptor in fd_, so write() and flush() work
        // unchanged; an empty path tells it there is no old file.
        replacement_ = std::make_unique<SafeReplace>(
            directory, name, existing.empty() ? std::filesystem::path() : existing.front(),
            this->name(), fd_);
    } catch (const console::Failure& failure) {
        throw failure.about(subject_);
    }
}

// Returns the next byte as 0 to 255 without consuming it; take() moves on. At the end both
// positions are 0, so another peek() asks the file again.
int DiskFile::peek() {
    if (position_ == filled_) {
        ssize_t n;
        do n = ::read(fd_.get(), input_.data(), input_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) throw console::Failure::fromErrno(readOperation(), errno).about(subject_);
        position_ = 0;
        filled_ = static_cast<std::size_t>(n);
        if (n == 0) return EndOfData;
    }
    return input_[position_];
}

std::string DiskFile::readField() {
    return devices::readField(*this, FieldRules::File);
}

// The buffer may pass BufferSize: 65,530 bytes held plus 10 more make 65,540, and all of them go
// out in one flush.
void DiskFile::write(std::string_view bytes) {
    output_ += bytes;
    if (output_.size() >= BufferSize) flush();
}

void DiskFile::flush() {
    // Emptied first: after a failure the same bytes are not written twice.
    const std::string pending = std::exchange(output_, {});
    try {
        writeAll(fd_.get(), pending, "write " + name());
    } catch (const console::Failure& failure) {
        // Remembered for commitReplacement(), which must not rename an incomplete temporary over
        // the good file.
        writeFailed_ = true;
        throw failure.about(subject_);
    }
}

void DiskFile::close() {
    if (direction() == Direction::Replace) {
        commitReplacement();
        return;
    }
    if (direction() == Direction::Output) flush();
    if (fd_.close() != 0)
        throw console::Failure::fromErrno("close " + name(), errno).about(subject_);
}

void DiskFile::commitReplacement() {
    // The failed write was reported already; its half is not put in place.
    if (writeFailed_) {
        discardReplacement();
        return;
    }
    try {
        // The last partial buffer has to be in the temporary before commit() syncs and renames it.
        flush();
        replacement_->commit(fd_, name(), guard_);
    } catch (const console::Failure& failure) {
        discardReplacement();
        throw failure.about(subject_);
    }
    // With the pointer null, the destructor's discardReplacement() has nothing left to do.
    replacement_.reset();
}

void DiskFile::discardReplacement() {
    if (!replacement_) return;
    replacement_->discard(fd_);
    replacement_.reset();
}

}  // namespace devices
