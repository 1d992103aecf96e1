// Where the simulated receiver talks: always its pseudo-terminal, and a TCP
// server and a UDP destination when asked. Each is announced on a line of
// its own when opened: the pty's path first, then "tcp ADDRESS:PORT" and
// "udp ADDRESS:PORT".
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/options.h"
#include "tools/sim/sim_port.h"
#include "tools/sim/tcp_feed.h"
#include "tools/sim/udp_feed.h"

namespace sim {

class Outlets {
  public:
    // Throws SimError for what cannot be opened.
    Outlets(const Options& options, std::ostream& out);

    // The same bytes to every outlet.
    void send(std::string_view bytes);

    // Waits up to `timeout` (or a signal) for lines from the pty or any TCP
    // client; those completed meanwhile.
    std::vector<std::string> receive(std::chrono::milliseconds timeout);

  private:
    SimPort port_;
    std::optional<TcpFeed> tcp_;
    std::optional<UdpFeed> udp_;
};

}  // namespace sim
