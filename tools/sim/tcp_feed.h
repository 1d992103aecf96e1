// A TCP server sending every client the same stream and taking the lines any
// client writes, as the pseudo-terminal does. It never blocks: what a client
// does not take now is dropped, and a client that goes away is forgotten.
#pragma once

#include <poll.h>

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "devices/unique_fd.h"
#include "tools/sim/line_splitter.h"
#include "tools/sim/net_address.h"

namespace sim {

class TcpFeed {
  public:
    // Listens at `address`; throws SimError when it cannot.
    explicit TcpFeed(const NetAddress& address);

    // Where it listens, with the port the system chose for port 0.
    std::string endpoint() const;

    // The descriptors to wait on for clients and their lines.
    void watch(std::vector<pollfd>& fds) const;

    void send(std::string_view bytes);

    // Takes new clients; the lines completed since the last call.
    std::vector<std::string> receive();

  private:
    struct Client {
        devices::UniqueFd socket;
        LineSplitter lines;
    };
    void accept();

    devices::UniqueFd listener_;
    std::list<Client> clients_;
};

}  // namespace sim
