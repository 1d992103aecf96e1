// Datagrams to one address, broadcast allowed: each send is one datagram.
#pragma once

#include <string>
#include <string_view>

#include "devices/unique_fd.h"
#include "tools/sim/net_address.h"

namespace sim {

class UdpFeed {
  public:
    // Throws SimError when no socket can be had.
    explicit UdpFeed(const NetAddress& address);

    std::string endpoint() const;

    // Sent or dropped at once; nobody listening is no fault.
    void send(std::string_view bytes);

  private:
    NetAddress address_;
    devices::UniqueFd socket_;
};

}  // namespace sim
