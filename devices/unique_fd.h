// A file descriptor that is closed when its owner goes away, and the one
// open(2) that hands it over: no descriptor is ever held as a bare number.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace devices {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    // open(2), tried again when a signal cuts it short; invalid, with
    // errno telling why, when the open fails.
    static UniqueFd open(const char* path, int flags, mode_t mode = 0) {
        int fd;
        do fd = ::open(path, flags, mode);
        while (fd < 0 && errno == EINTR);
        return UniqueFd(fd);
    }
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; the result of close(2), 0 when nothing was open. Never
    // retried on EINTR: on Linux the descriptor is gone either way.
    int close() { return fd_ >= 0 ? ::close(std::exchange(fd_, -1)) : 0; }

  private:
    int fd_ = -1;
};

}  // namespace devices
