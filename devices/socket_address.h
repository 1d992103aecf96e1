// Names and literals turned into socket addresses without holding up the
// screen: a literal at once, a name by a lookup that keeps keys live.
#pragma once

#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "devices/receiver_address.h"

namespace devices {

struct SocketAddress {
    int family = AF_UNSPEC;
    sockaddr_storage storage{};
    socklen_t length = 0;

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

// Every address `endpoint` stands for, for sockets of `type`; an empty host
// is every local address (for a listener). While a name is looked up,
// `waitHook` runs at every turn and may throw to abandon the lookup.
// Throws console::Failure (`operation`, the resolver's reason).
std::vector<SocketAddress> resolve(console::Console& con, const Endpoint& endpoint, int type,
                                   const std::string& operation,
                                   const std::function<void()>& waitHook);

}  // namespace devices
