// terno-sim's TCP server on loopback: every client gets the stream, any
// client's lines are taken, and one that leaves is forgotten.
#include "tools/sim/tcp_feed.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

using Lines = std::vector<std::string>;

// The returned descriptor closes its socket when it goes out of scope, so each test must hold it
// for as long as the client should stay connected.
devices::UniqueFd connectTo(const std::string& endpoint) {
    const std::size_t colon = endpoint.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(endpoint.substr(colon + 1))));
    ::inet_pton(AF_INET, endpoint.substr(0, colon).c_str(), &address.sin_addr);
    devices::UniqueFd socket(::socket(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

// Waits for the feed's next lines, as the sim's loop does.
Lines next(sim::TcpFeed& feed) {
    // A hundred rounds of at most 50 ms bound the wait to about five seconds. The descriptors are
    // gathered anew each round, because clients come and go between rounds.
    for (int i = 0; i < 100; ++i) {
        std::vector<pollfd> fds;
        feed.watch(fds);
        ::poll(fds.data(), fds.size(), 50);
        if (Lines lines = feed.receive(); !lines.empty()) return lines;
    }
    return {};
}

// Blocks until some bytes arrive. A closed connection and an error both give an empty string.
std::string readSome(int socket) {
    char buffer[256];
    const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

TEST(SimTcpFeed, FeedsEveryClientAndOutlivesOneThatLeaves) {
    sim::TcpFeed feed(sim::resolveAddress("0", "--tcp", "127.0.0.1"));
    // Port 0 lets the system choose a free port, so the real one has to be read back from
    // endpoint().
    ASSERT_EQ(feed.endpoint().rfind("127.0.0.1:", 0), 0u) << feed.endpoint();
    devices::UniqueFd first = connectTo(feed.endpoint());
    devices::UniqueFd second = connectTo(feed.endpoint());
    ASSERT_EQ(::send(first.get(), "$GPWPL,1\r\n$GP", 14, 0), 14);
    EXPECT_EQ(next(feed), Lines{"$GPWPL,1"});
    // A lone CR ends a line too, and RTE must not be joined to the unfinished $GP from the first
    // client.
    ASSERT_EQ(::send(second.get(), "RTE\r", 4, 0), 4);
    EXPECT_EQ(next(feed), Lines{"RTE"});
    feed.send("$GPGGA\r\n");
    EXPECT_EQ(readSome(first.get()), "$GPGGA\r\n");
    EXPECT_EQ(readSome(second.get()), "$GPGGA\r\n");

    first.close();
    ASSERT_EQ(::send(second.get(), "$GPRTE,2\r", 9, 0), 9);
    EXPECT_EQ(next(feed), Lines{"$GPRTE,2"});
    for (int i = 0; i < 3; ++i) feed.send("$GPRMC\r\n");
    // TCP may split or join the three sends, so the bytes are gathered up to 24, three lines of 8.
    std::string got;
    while (got.size() < 24) got += readSome(second.get());
    EXPECT_EQ(got, "$GPRMC\r\n$GPRMC\r\n$GPRMC\r\n");
}

}  // namespace
