/*
 * Opens one unconnected datagram socket and passes each burst to sendto with the stored address,
 * ignoring the result so that a failed send costs only that burst.
 */
#include "tools/sim/udp_feed.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "tools/sim/sim_error.h"

namespace sim {

UdpFeed::UdpFeed(const NetAddress& address)
    : address_(address),
      socket_(::socket(address.family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Without SO_BROADCAST the kernel refuses a sendto to a broadcast address with EACCES.
    const int yes = 1;
    if (!socket_.valid() ||
        ::setsockopt(socket_.get(), SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes) != 0)
        throw SimError(std::string("cannot send --udp datagrams: ") + std::strerror(errno));
}

std::string UdpFeed::endpoint() const {
    return describeAddress(address_.get(), address_.length);
}

void UdpFeed::send(std::string_view bytes) {
    ::sendto(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT, address_.get(),
             address_.length);
}

}  // namespace sim
