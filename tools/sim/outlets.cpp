/*
 * Opens the outlets that the options ask for, sends the same bytes to each, and gathers the lines
 * coming back from the pty and the TCP clients into one list. UDP is only sent to, never read.
 */
#include "tools/sim/outlets.h"

#include <poll.h>

#include <utility>

namespace sim {

Outlets::Outlets(const Options& options, std::ostream& out) {
    // TCP and UDP are opened before anything is printed, so a failure there leaves no
    // half-finished announcement.
    if (!options.tcp.empty()) tcp_.emplace(resolveAddress(options.tcp, "--tcp", "127.0.0.1"));
    if (!options.udp.empty()) udp_.emplace(resolveAddress(options.udp, "--udp", ""));
    out << port_.slavePath() << std::endl;
    if (tcp_) out << "tcp " << tcp_->endpoint() << std::endl;
    if (udp_) out << "udp " << udp_->endpoint() << std::endl;
    if (!options.link.empty()) port_.linkAt(options.link);
}

void Outlets::send(std::string_view bytes) {
    port_.send(bytes);
    if (tcp_) tcp_->send(bytes);
    if (udp_) udp_->send(bytes);
}

std::vector<std::string> Outlets::receive(std::chrono::milliseconds timeout) {
    std::vector<pollfd> fds{{port_.masterFd(), POLLIN, 0}};
    if (tcp_) tcp_->watch(fds);
    // A timeout of zero or less skips the wait; poll() would take a negative one as endless.
    if (timeout.count() > 0) ::poll(fds.data(), fds.size(), static_cast<int>(timeout.count()));
    std::vector<std::string> lines = port_.receive();
    if (tcp_)
        for (std::string& line : tcp_->receive()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace sim
