/*
 * Waits on a set of descriptors and returns the tokens of those that are ready. It uses epoll
 * until that cannot be created or refuses a descriptor, and poll(2) from then on. Entries are
 * recorded in either case, so the switch loses none added earlier.
 */
#include "console/flow/readiness.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace console {

Readiness::Readiness() : epollFd_(::epoll_create1(EPOLL_CLOEXEC)) {
    polling_ = epollFd_ < 0;
}

Readiness::~Readiness() {
    if (epollFd_ >= 0) ::close(epollFd_);
}

void Readiness::add(int fd, int token) {
    entries_.push_back(Entry{fd, token});
    if (polling_) return;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = static_cast<std::uint64_t>(token);
    // A regular file, for one, is always readable and epoll will not have it.
    if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event) != 0) polling_ = true;
}

void Readiness::remove(int fd) {
    std::erase_if(entries_, [fd](const Entry& e) { return e.fd == fd; });
    // The result is ignored, since a descriptor that epoll refused was never in its set.
    if (epollFd_ >= 0) ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
}

Readiness::Ready Readiness::wait(int timeoutMs) {
    Ready ready;
    int n;
    if (polling_) {
        pollFds_.clear();
        for (const Entry& e : entries_) pollFds_.push_back(pollfd{e.fd, POLLIN, 0});
        n = ::poll(pollFds_.data(), pollFds_.size(), timeoutMs);
        for (std::size_t i = 0; n > 0 && i < pollFds_.size(); ++i)
            if (pollFds_[i].revents != 0 && ready.count < ready.tokens.size())
                ready.tokens[ready.count++] = entries_[i].token;
    } else {
        // Registration is level-triggered, so descriptors beyond these 16 are still reported by a
        // later wait.
        std::array<epoll_event, 16> events{};
        n = ::epoll_wait(epollFd_, events.data(), static_cast<int>(events.size()), timeoutMs);
        for (int i = 0; i < n; ++i)
            ready.tokens[ready.count++] =
                static_cast<int>(events[static_cast<std::size_t>(i)].data.u64);
    }
    // A plain timeout gives n == 0, which is neither ready nor interrupted.
    ready.interrupted = n < 0 && errno == EINTR;
    return ready;
}

}  // namespace console
