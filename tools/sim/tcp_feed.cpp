/*
 * Keeps a non-blocking listening socket and a list of clients, each with its own line splitter so
 * that halves of lines from two clients do not mix. The caller waits on the descriptors from
 * watch, then calls receive, which takes in new clients before reading. Both send and receive drop
 * clients whose connection has ended.
 */
#include "tools/sim/tcp_feed.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/sim/sim_error.h"

namespace sim {

namespace {

// More clients than this are turned away: each holds a line buffer.
constexpr std::size_t MostClients = 16;
constexpr int ReadsPerTurn = 16;

}  // namespace

TcpFeed::TcpFeed(const NetAddress& address)
    : listener_(::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Lets a restarted sim bind the port at once while old connections still sit in TIME_WAIT.
    const int yes = 1;
    if (!listener_.valid() ||
        ::setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(listener_.get(), address.get(), address.length) != 0 ||
        ::listen(listener_.get(), 8) != 0)
        throw SimError("cannot listen at --tcp " + describeAddress(address.get(), address.length) +
                       ": " + std::strerror(errno));
}

std::string TcpFeed::endpoint() const {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&bound), &length);
    return describeAddress(reinterpret_cast<const sockaddr*>(&bound), length);
}

// Call this anew for each wait: send and receive may erase clients, whose descriptors are then
// closed.
void TcpFeed::watch(std::vector<pollfd>& fds) const {
    fds.push_back({listener_.get(), POLLIN, 0});
    for (const Client& client : clients_) fds.push_back({client.socket.get(), POLLIN, 0});
}

void TcpFeed::send(std::string_view bytes) {
    for (auto client = clients_.begin(); client != clients_.end();) {
        const ssize_t n =
            ::send(client->socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A partial write is no error: when a client takes 300 of 500 bytes, it stays and the
        // other 200 are dropped.
        const bool gone = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        client = gone ? clients_.erase(client) : std::next(client);
    }
}

void TcpFeed::accept() {
    for (;;) {
        devices::UniqueFd socket(
            ::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.valid()) return;
        // Past 16 clients the accepted socket closes at the end of the turn; left in the queue, it
        // would wake every poll.
        if (clients_.size() < MostClients) clients_.push_back({std::move(socket), {}});
    }
}

std::vector<std::string> TcpFeed::receive() {
    accept();
    std::vector<std::string> lines;
    char buffer[4096];
    for (auto client = clients_.begin(); client != clients_.end();) {
        // A few reads each: a client that never stops writing cannot keep
        // the sim from sending, nor pile up lines.
        ssize_t n = -1;
        for (int reads = 0; reads < ReadsPerTurn && (n = ::recv(client->socket.get(), buffer,
                                                                sizeof buffer, MSG_DONTWAIT)) > 0;
             ++reads)
            for (std::string& line : client->lines.feed({buffer, static_cast<std::size_t>(n)}))
                lines.push_back(std::move(line));
        // Zero means the client closed its side; after 16 reads with data n is still positive, and
        // the rest waits for the next call.
        const bool gone =
            n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        client = gone ? clients_.erase(client) : std::next(client);
    }
    return lines;
}

}  // namespace sim
