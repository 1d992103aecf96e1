// A receiver on the network for the monitor, in the same process: a TCP
// listener on loopback that serves whichever connection the program made
// last, and sees how much of what it sent waits unread on the program's side.
#pragma once

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class TcpReceiver {
  public:
    TcpReceiver() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~TcpReceiver() {
        if (peer_ >= 0) ::close(peer_);
        ::close(listener_);
    }
    TcpReceiver(const TcpReceiver&) = delete;
    TcpReceiver& operator=(const TcpReceiver&) = delete;

    // The value of TERNO_COM1 that leads to it.
    std::string address() const { return "tcp://127.0.0.1:" + std::to_string(port_); }

    // Characters sent on the connection in use that the program has not read:
    // its socket is found in this process by the connection's own address.
    int unread() {
        acceptNewest();
        const int own = programSocket();
        if (own < 0) return 0;
        int waiting = 0;
        ::ioctl(own, FIONREAD, &waiting);
        return waiting;
    }

    // Sends on the newest connection, if there is one, and waits (a second at
    // most) until the bytes have reached the program's side.
    void deliver(const std::string& bytes) {
        acceptNewest();
        if (peer_ < 0) return;
        const int expected = unread() + static_cast<int>(bytes.size());
        if (::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) return;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (unread() < expected && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }

  private:
    // A reconnect replaces the connection: what the old one held is gone
    // with it, as a reopened serial port's input is.
    void acceptNewest() {
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            if (peer_ >= 0) ::close(peer_);
            peer_ = fd;
            programSide_ = {};
            socklen_t length = sizeof programSide_;
            ::getpeername(peer_, reinterpret_cast<sockaddr*>(&programSide_), &length);
            programFd_ = -1;
        }
    }

    int programSocket() {
        if (peer_ < 0) return -1;
        if (programFd_ >= 0 && sameAddress(programFd_)) return programFd_;
        programFd_ = -1;
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != peer_ && fd != listener_ && sameAddress(fd)) return programFd_ = fd;
        return -1;
    }

    bool sameAddress(int fd) const {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            local.sin_family != AF_INET)
            return false;
        return local.sin_port == programSide_.sin_port &&
               local.sin_addr.s_addr == programSide_.sin_addr.s_addr;
    }

    int listener_;
    int port_ = 0;
    int peer_ = -1;
    sockaddr_in programSide_{};
    int programFd_ = -1;
};

}  // namespace testing_support
