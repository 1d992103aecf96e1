#include "devices/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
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

    int fd;
    if (direction == Direction::Input) {
        if (existing.empty()) throw console::Failure::fromErrno(operation, ENOENT);
        do fd = ::open(existing.front().c_str(), O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    } else {
        const auto path = existing.empty() ? directory / name : existing.front();
        do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) throw console::Failure::fromErrno(operation, errno);
    fd_ = UniqueFd(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) throw console::Failure::fromErrno(operation, errno);
    if (S_ISDIR(st.st_mode)) throw console::Failure::fromErrno(operation, EISDIR);
    if (direction == Direction::Input) input_.resize(BufferSize);
}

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
    if (output_.size() >= BufferSize) flush();
}

void DiskFile::flush() {
    // Emptied first: after a failure the same bytes are not written twice.
    const std::string pending = std::exchange(output_, {});
    writeAll(fd_.get(), pending, "write " + name());
}

void DiskFile::close() {
    if (direction() == Direction::Output) flush();
    if (fd_.close() != 0) throw console::Failure::fromErrno("close " + name(), errno);
}

}  // namespace devices
