// The descriptors the console sleeps on, each with a token, looked at with
// epoll(7): a wait costs the kernel nothing per descriptor that has nothing
// to say. A descriptor epoll refuses sends every look to poll(2).
#pragma once

#include <poll.h>

#include <array>
#include <cstddef>
#include <vector>

namespace console {

class Readiness {
  public:
    Readiness();
    ~Readiness();
    Readiness(const Readiness&) = delete;
    Readiness& operator=(const Readiness&) = delete;

    void add(int fd, int token);
    void remove(int fd);

    struct Ready {
        // More than the console ever watches: the keyboard and three ports.
        std::array<int, 16> tokens{};
        std::size_t count = 0;
        bool interrupted = false;
    };
    // Up to `timeoutMs` (0: not at all) for any descriptor to be readable.
    Ready wait(int timeoutMs);

  private:
    struct Entry {
        int fd;
        int token;
    };
    int epollFd_ = -1;
    bool polling_ = false;
    std::vector<Entry> entries_;
    std::vector<pollfd> pollFds_;
};

}  // namespace console
