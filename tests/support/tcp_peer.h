// A receiver on the network played by a thread of the test: a TCP listener
// on loopback that hands each connection, in the order they come, to the
// test's behaviour and counts them. It can die (stop listening, so that
// connects are refused) and come back on the same port.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class TcpPeer {
  public:
    // Runs while the connection `fd` (the `index`th, from 1) is served;
    // the peer closes it when the behaviour returns. `stopping` turns true
    // when the peer dies or the test ends.
    using Behaviour = std::function<void(int fd, int index, const std::atomic<bool>& stopping)>;

    explicit TcpPeer(Behaviour behaviour, bool oneClient = false)
        : behaviour_(std::move(behaviour)), oneClient_(oneClient) {
        listen();
        thread_ = std::thread([this] { serve(); });
    }
    ~TcpPeer() {
        stopping_ = true;
        hangUp_ = true;
        thread_.join();
        const std::lock_guard lock(mutex_);
        if (listener_ >= 0) ::close(listener_);
    }
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    std::string address() const { return "tcp://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    int connections() const { return connections_; }

    // The peer's process has gone: its connection closes and nothing
    // listens on the port.
    void die() {
        hangUp_ = true;
        const std::lock_guard lock(mutex_);
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }
    // Back on the same port.
    void comeBack() {
        const std::lock_guard lock(mutex_);
        if (listener_ < 0) listen();
    }

    // Sends all of `bytes` unless the connection goes or the test ends;
    // false then.
    static bool sendAll(int fd, std::string_view bytes, const std::atomic<bool>& stopping) {
        while (!bytes.empty() && !stopping) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return bytes.empty();
    }
    // `bytes` every `period` until the connection goes or the test ends.
    static void sendEvery(int fd, const std::string& bytes, std::chrono::milliseconds period,
                          const std::atomic<bool>& stopping) {
        while (!stopping && sendAll(fd, bytes, stopping)) pause(period, stopping);
    }
    // Says nothing for `time`, or until the program closes its side or the
    // test ends.
    static void holdSilent(int fd, std::chrono::milliseconds time,
                           const std::atomic<bool>& stopping) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!stopping && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLRDHUP, 0};
            if (::poll(&p, 1, 5) > 0) return;
        }
    }
    // Sleeps for `time`, or until the test ends.
    static void pause(std::chrono::milliseconds time, const std::atomic<bool>& stopping) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

  private:
    void listen() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        port_ = ntohs(address.sin_port);
    }

    void serve() {
        while (!stopping_) {
            int fd = -1;
            {
                const std::lock_guard lock(mutex_);
                pollfd p{listener_, POLLIN, 0};
                if (listener_ >= 0 && ::poll(&p, 1, 0) > 0)
                    fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                // A server that takes one client lets nobody else connect.
                if (fd >= 0 && oneClient_) {
                    ::close(listener_);
                    listener_ = -1;
                }
            }
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            hangUp_ = false;
            behaviour_(fd, ++connections_, hangUp_);
            ::close(fd);
        }
    }

    Behaviour behaviour_;
    bool oneClient_;
    std::mutex mutex_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> hangUp_ = false;
    std::thread thread_;
};

}  // namespace testing_support
