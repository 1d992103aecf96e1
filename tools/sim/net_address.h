// "HOST:PORT", "[IPV6]:PORT" or (for a server) "PORT" alone, resolved to a
// socket address.
#pragma once

#include <sys/socket.h>

#include <string>

#include "devices/receivers/socket_address.h"

namespace sim {

using NetAddress = devices::SocketAddress;

// `fallbackHost` stands for the host when `text` is a bare port; empty means
// one must be given. Throws SimError naming `option` for what cannot be had.
NetAddress resolveAddress(const std::string& text, const std::string& option,
                          const std::string& fallbackHost);

// "127.0.0.1:10110", "[::1]:10110".
std::string describeAddress(const sockaddr* address, socklen_t length);

}  // namespace sim
