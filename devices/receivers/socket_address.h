// Names and literals turned into socket addresses without holding up the
// screen: a literal at once, a name by a lookup that keeps keys live.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/console.h"
#include "devices/deadline_wait.h"
#include "devices/receivers/receiver_address.h"

namespace devices {

struct SocketAddress {
    int family = AF_UNSPEC;
    sockaddr_storage storage{};
    socklen_t length = 0;

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

// A host or a name server that never answers is given up on after this
// long, as a serial port's DSR is.
constexpr std::chrono::seconds NetworkAnswerLimit{10};
// How long one turn of a wait for the network sleeps at most.
constexpr std::chrono::milliseconds NetworkSlice{20};

// The turn hook of a wait for the network: the caller's `hook` when it
// has one, and otherwise the console's, at which Esc gives the wait up
// (a console::Failure of `operation`).
TurnHook networkTurn(console::Console& con, const TurnHook& hook, const std::string& operation);

// Every address `endpoint` stands for, for sockets of `type`, looked up at
// once: a name holds the caller until the resolver answers. Returns the
// resolver's status, 0 when `found` holds them.
int lookUpNow(const Endpoint& endpoint, int type, std::vector<SocketAddress>& found);

// Every address `endpoint` stands for, for sockets of `type`; an empty host
// is every local address (for a listener). While a name is looked up,
// `turn` runs at every turn of the wait, for NetworkAnswerLimit at most,
// whatever the resolver's own time-outs.
// Throws console::Failure (`operation`, the resolver's reason).
std::vector<SocketAddress> resolve(console::Console& con, const Endpoint& endpoint, int type,
                                   const std::string& operation, const TurnHook& turn);

}  // namespace devices
