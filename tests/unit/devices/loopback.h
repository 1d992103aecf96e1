// The peers the network tests play on loopback: listeners, connections
// they accept, and datagrams sent to a port.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>

#include "devices/unique_fd.h"

namespace device_tests {

// `dotted` ("127.0.0.1") and `port` as IPv4 socket address.
inline sockaddr_in ipv4Address(const char* dotted, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::inet_addr(dotted);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// The port a socket is bound to.
inline int portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A socket of `type` on a loopback port the system picks.
inline devices::UniqueFd loopbackSocket(int type) {
    devices::UniqueFd fd(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
    const sockaddr_in address = ipv4Address("127.0.0.1", 0);
    EXPECT_EQ(::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

inline devices::UniqueFd listener(int backlog = 4) {
    devices::UniqueFd fd = loopbackSocket(SOCK_STREAM);
    EXPECT_EQ(::listen(fd.get(), backlog), 0);
    return fd;
}

// A loopback port of `type` nobody holds at the moment.
inline int freePort(int type) {
    return portOf(loopbackSocket(type).get());
}

inline devices::UniqueFd acceptFrom(int listening) {
    pollfd p{listening, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 5000), 1);
    return devices::UniqueFd(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC));
}

inline void sendAll(int fd, const std::string& bytes) {
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
}

// What sendto(2) gives for `bytes` to `dotted`:`port`, which may be a
// broadcast address.
inline ssize_t sendDatagram(const char* dotted, int port, const std::string& bytes) {
    const devices::UniqueFd sender(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(sender.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    const sockaddr_in to = ipv4Address(dotted, port);
    return ::sendto(sender.get(), bytes.data(), bytes.size(), 0,
                    reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace device_tests
