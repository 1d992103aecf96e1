// COM ports that lead to receivers on the network, with the peers played by
// the test on loopback.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <vector>

#include "device_test_support.h"
#include "devices/receivers/receive_intake.h"
#include "devices/unique_fd.h"
#include "loopback.h"
#include "support/raised_failure.h"

namespace {

using device_tests::acceptFrom;
using device_tests::failureOf;
using device_tests::freePort;
using device_tests::listener;
using device_tests::loopbackSocket;
using device_tests::MonitorCom1;
using device_tests::portOf;
using device_tests::sendAll;
using device_tests::sendDatagram;
using device_tests::UploadCom1;
using devices::Direction;
using devices::UniqueFd;

// Gathers what arrives at `fd` until there are at least `count` bytes, and gives back what it has
// when nothing comes for 5 seconds, a call fails or the stream ends. A short result then fails the
// caller's comparison instead of hanging the test. It can return more than `count`, since one recv
// takes up to 512 bytes.
std::string receive(int fd, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// Thrown by a test's own wait hook. Being a type of its own, it cannot be mistaken for a failure
// the ports raise.
struct Abandoned {};

struct NetworkPortTest : device_tests::Com1Test {
    // COM1 at `address`, a scheme and host, and the port of `server`, a
    // listener of the test's, opened by `openString`: the server's end of
    // the connection.
    UniqueFd connect(const UniqueFd& server, const std::string& address,
                     std::string_view openString, Direction direction) {
        // The system picked the server's port, so the value can be put together only once the
        // listener is bound.
        useCom1(address + ":" + std::to_string(portOf(server.get())));
        channels->openChannel(1, openString, direction);
        // Accepting after the open works on a single thread: the kernel completes the handshake
        // from the listen queue, so the connect does not wait for this call.
        return acceptFrom(server.get());
    }
    // The next fields COM1 reads.
    void expectFields(const std::vector<std::string>& fields) {
        for (const std::string& field : fields) EXPECT_EQ(channels->readField(1), field);
    }
};

TEST_F(NetworkPortTest, ReadsSentencesSplitAcrossSegmentsAsASerialLineGivesThem) {
    const UniqueFd server = listener();
    const UniqueFd peer = connect(server, "tcp://127.0.0.1", MonitorCom1, Direction::Input);
    // This segment stops inside the second field. The first one already has its comma, so the read
    // below can return it without the rest.
    sendAll(peer.get(), "$GPGLL,4916.4");
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    // The "5" completes the split "4916.4" to "4916.45", and the line end closes "N*1C" just as a
    // comma would. The trailing "1200" has no end yet and is left unread.
    sendAll(peer.get(), "5,N*1C\r\n$GPZDA,1200");
    expectFields({"4916.45", "N*1C", "$GPZDA"});
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, ADroppedConnectionIsADisconnectedDeviceAndTheReopenReconnects) {
    // The listener outlives the inner block, so the reopen finds the same port still listening.
    // The first connection's peer lives inside the block and hangs up where it ends.
    const UniqueFd server = listener();
    {
        const UniqueFd peer =
            connect(server, "tcp://[::ffff:127.0.0.1]", MonitorCom1, Direction::Input);
        sendAll(peer.get(), "$GPGLL,49");
    }
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    // What was received before the hang-up may still be read, so the loop goes on until the
    // failure comes rather than expecting it at a given read.
    EXPECT_EQ(failureOf([&] {
                  for (;;) channels->readField(1);
              }),
              "read COM1: device disconnected");
    channels->closeChannel(1);
    channels->openChannel(1, MonitorCom1, Direction::Input);
    // A second connection to accept shows that the reopen really connected anew. The "49" left
    // over from the first one must not turn up in front of "$GPZDA".
    const UniqueFd peer = acceptFrom(server.get());
    sendAll(peer.get(), "$GPZDA,1200\r\n");
    EXPECT_EQ(channels->readField(1), "$GPZDA");
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, AnUploadReachesThePeerByteForByteThenTheStreamEnds) {
    const UniqueFd server = listener();
    const UniqueFd peer = connect(server, "tcp://127.0.0.1", UploadCom1, Direction::Output);
    channels->writeLine(1, "$PMGNWPL,4916.450,N,12311.120,W,0000000,M,HOME,,a*6B");
    channels->closeChannel(1);
    // The line is 53 bytes with its closing carriage return, and no line feed follows. Asking for
    // 100 makes `receive` read on until the stream ends, so surplus bytes would show up too.
    EXPECT_EQ(receive(peer.get(), 100), "$PMGNWPL,4916.450,N,12311.120,W,0000000,M,HOME,,a*6B\r");
    char more;
    // A recv of 0 means an orderly end of the stream, where an open but silent connection would
    // give -1 under MSG_DONTWAIT.
    EXPECT_EQ(::recv(peer.get(), &more, 1, MSG_DONTWAIT), 0) << "the stream did not end";
}

// A listener whose connections take almost nothing before their reader
// reads, and this one never reads.
UniqueFd stalledListener() {
    UniqueFd fd = loopbackSocket(SOCK_STREAM);
    // Set on the listener because accepted sockets inherit its buffer size, and before listening
    // so that it holds from the handshake on. The kernel raises so small a value to its own
    // minimum.
    const int tiny = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVBUF, &tiny, sizeof tiny);
    EXPECT_EQ(::listen(fd.get(), 4), 0);
    return fd;
}

TEST_F(NetworkPortTest, APeerThatStopsReadingFailsTheUpload) {
    struct Case {
        const char* openString;
        // A send queue of a transmit buffer fills and the writes wait; one
        // that holds the whole upload leaves the wait to the close.
        const char* failure;
    };
    const Case cases[] = {
        {"COM1:57600,N,8,1,CS250,DS250,TB512", "write COM1: output not accepted for 10 seconds"},
        {"COM1:57600,N,8,1,CS250,DS250,TB32767", "close COM1: output not accepted for 10 seconds"},
    };
    // 20000 bytes overflow a transmit buffer of 512 but fit into one of 32767, which is what moves
    // the failure from the write to the close.
    const std::string upload(20000, 'w');
    for (const Case& c : cases) {
        const UniqueFd server = stalledListener();
        // The peer has to stay open though it is never read: closing it would end the connection
        // and give another failure than the time-out.
        const UniqueFd peer = connect(server, "tcp://127.0.0.1", c.openString, Direction::Output);
        EXPECT_EQ(failureOf([&] {
                      channels->writeText(1, upload);
                      channels->closeChannel(1);
                  }),
                  c.failure);
        // When the write fails, the lambda never gets to its closeChannel. The channel is let go
        // here because the next round opens number 1 again.
        channels->abandonChannel(1);
    }
}

TEST_F(NetworkPortTest, ARefusedConnectionGivesTheSystemsReasonAboutTheValue) {
    int port;
    {
        // Bound and closed again to get a port number on which nothing listens, so that the
        // connect is refused at once.
        const UniqueFd closed = listener();
        port = portOf(closed.get());
    }
    const std::string value = "tcp://127.0.0.1:" + std::to_string(port);
    useCom1(value);
    const auto failure =
        testing_support::raisedBy([&] { channels->openChannel(1, MonitorCom1, Direction::Input); });
    EXPECT_EQ(failure.operation, "open COM1");
    EXPECT_EQ(failure.reason, "Connection refused");
    EXPECT_EQ(failure.subject, value);
    // An open that fails leaves the channel closed, so its number can be used again.
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(NetworkPortTest, ANameThatDoesNotResolveGivesTheResolversReason) {
    // The top-level domain "invalid" is reserved and never resolves. The resolver's wording
    // differs between systems, so the reason is merely checked not to be empty.
    useCom1("tcp://nonexistent.invalid:10110");
    const auto failure =
        testing_support::raisedBy([&] { channels->openChannel(1, MonitorCom1, Direction::Input); });
    EXPECT_EQ(failure.operation, "open COM1");
    EXPECT_FALSE(failure.reason.empty());
    EXPECT_EQ(failure.subject, "tcp://nonexistent.invalid:10110");
}

TEST_F(NetworkPortTest, AMalformedValueIsAFailureOfTheOpen) {
    // One number above the range is enough here: 70000 is greater than 65535. No listener is set
    // up, as the value itself is at fault.
    useCom1("tcp://127.0.0.1:70000");
    EXPECT_EQ(failureOf([&] { channels->openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: port \"70000\" is not a number from 1 to 65535");
}

// A listener that never accepts, its queue full: a further connect hangs.
struct StalledListener {
    StalledListener() {
        const sockaddr_in address = device_tests::ipv4Address("127.0.0.1", portOf(server.get()));
        for (auto& filler : fillers) {
            // Non-blocking, because the connects beyond the queue's room would otherwise hang this
            // constructor. Their results are ignored: some complete and others stay in progress.
            filler = UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            ::connect(filler.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    }
    std::string value() const { return "tcp://127.0.0.1:" + std::to_string(portOf(server.get())); }

    // Both members are initialised before the constructor's body runs, so the body can ask for the
    // server's port. The fillers must live as long as the server, since they are what keeps its
    // queue full.
    UniqueFd server = listener(0);
    UniqueFd fillers[4];
};

TEST_F(NetworkPortTest, TheWaitHookLeavesAConnectThatHangs) {
    const StalledListener stalled;
    useCom1(stalled.value());
    int turns = 0;
    channels->setReadWaitHook([&] {
        // The hook runs again and again while the connect waits. At its twentieth call the
        // exception leaves through openChannel, which must leave no half-open channel behind.
        if (++turns == 20) throw Abandoned{};
    });
    EXPECT_THROW(channels->openChannel(1, MonitorCom1, Direction::Input), Abandoned);
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(NetworkPortTest, WithoutAWaitHookEscGivesUpAConnectThatHangs) {
    const StalledListener stalled;
    useCom1(stalled.value());
    channels->setReadWaitHook(nullptr);
    // The keys are queued before the open, which holds this thread until it gives up.
    keys.idle(5).press(console::keys::Esc);
    EXPECT_EQ(failureOf([&] { channels->openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: given up at Esc");
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(NetworkPortTest, DatagramsOfSeveralSentencesReadAsASerialLine) {
    const int port = freePort(SOCK_DGRAM);
    useCom1("udp://127.0.0.1:" + std::to_string(port));
    // The port has to be open before the datagram is sent, since one sent to an unbound port is
    // lost.
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string datagram = "$GPGLL,4916.45,N*1C\r\n$GPZDA,1200*00\r\n";
    ASSERT_EQ(sendDatagram("127.0.0.1", port, datagram), static_cast<ssize_t>(datagram.size()));
    expectFields({"$GPGLL", "4916.45", "N*1C", "$GPZDA"});
    channels->closeChannel(1);
}

// Each datagram whole, however long, or not at all: an empty one is
// nothing, and one the receive buffer has no room for is dropped and
// counted, the reading going on.
TEST_F(NetworkPortTest, DatagramsAreTakenWholeOrDroppedAndAnEmptyOneIsNothing) {
    const int port = freePort(SOCK_DGRAM);
    useCom1("udp://127.0.0.1:" + std::to_string(port));
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string text(9000, 'x');
    // The count is static and may already include drops from elsewhere in the process, so the test
    // compares it with its value beforehand.
    const std::uint64_t droppedBefore = devices::ReceiveIntake::datagramsDropped();
    for (const std::string& datagram :
         {std::string(), std::string("$GPGLL,1*00\r\n"), "$GPTXT," + text + "\r\n$GPZDA,2*00\r\n",
          "$GPTXT," + std::string(20000, 'y') + "\r\n", std::string("$GPRMC,3*00\r\n")})
        ASSERT_EQ(sendDatagram("127.0.0.1", port, datagram), static_cast<ssize_t>(datagram.size()));
    // The 9022-byte datagram arrives whole, with its 9000-character field in one piece and the
    // second sentence after it. Nothing of the 20009-byte one appears, not even its "$GPTXT", and
    // "$GPRMC" behind it is still read.
    expectFields({"$GPGLL", "1*00", "$GPTXT", text, "$GPZDA", "2*00", "$GPRMC", "3*00"});
    EXPECT_EQ(devices::ReceiveIntake::datagramsDropped(), droppedBefore + 1);
    channels->closeChannel(1);
}

// The monitor's reopen drops what was unread, as on a serial port, and
// keeps the connection.
TEST_F(NetworkPortTest, AReopenDropsTheUnreadInputAndKeepsTheConnection) {
    const UniqueFd server = listener();
    const UniqueFd peer = connect(server, "tcp://127.0.0.1", MonitorCom1, Direction::Input);
    sendAll(peer.get(), "$GPGLL,old,");
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    // More than the receive buffer holds: the rest waits in the socket.
    sendAll(peer.get(), std::string(30000, 'z'));
    // The z's contain no comma or line end, so any that survived would run into the next sentence
    // and the field would not equal "$GPZDA". This covers the bytes still in the socket as well as
    // those already buffered.
    channels->reopenChannel(1, MonitorCom1, Direction::Input);
    sendAll(peer.get(), "$GPZDA,new\r\n");
    EXPECT_EQ(channels->readField(1), "$GPZDA");
    // A new connection would wait in the listen queue and make the listener readable. A time-out
    // of 0 looks without waiting.
    pollfd again{server.get(), POLLIN, 0};
    EXPECT_EQ(::poll(&again, 1, 0), 0) << "connected again";
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, APortOnEveryAddressTakesBroadcastDatagrams) {
    const int port = freePort(SOCK_DGRAM);
    useCom1("udp://:" + std::to_string(port));
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string datagram = "$GPGLL,4916.45,N*1C\r\n";
    if (sendDatagram("127.255.255.255", port, datagram) < 0)
        GTEST_SKIP() << "this host sends no broadcast on loopback";
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, AListenOnlyPortRefusesAnUpload) {
    useCom1("udp://127.0.0.1:" + std::to_string(freePort(SOCK_DGRAM)));
    // The open succeeds even for output. The refusal comes with the first write.
    channels->openChannel(1, UploadCom1, Direction::Output);
    EXPECT_EQ(failureOf([&] { channels->writeLine(1, "$PMGNCMD,END*3D"); }),
              "write COM1: this port only receives");
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, AnUploadGoesAsADatagramWhereTheValueSays) {
    const UniqueFd peer = loopbackSocket(SOCK_DGRAM);
    // The part before the @ is where COM1 listens, and the part after it is where uploads go.
    useCom1("udp://127.0.0.1:" + std::to_string(freePort(SOCK_DGRAM)) +
            "@127.0.0.1:" + std::to_string(portOf(peer.get())));
    channels->openChannel(1, UploadCom1, Direction::Output);
    channels->writeLine(1, "$PMGNCMD,END*3D");
    channels->closeChannel(1);
    // Exactly the 16 bytes of the line with its carriage return. A datagram socket has no end of
    // stream, so asking for more would wait out the 5 seconds.
    EXPECT_EQ(receive(peer.get(), 16), "$PMGNCMD,END*3D\r");
}

TEST_F(NetworkPortTest, GpsdIsAskedForNmeaAndOnlyItsSentencesPass) {
    const UniqueFd server = listener();
    const UniqueFd peer = connect(server, "gpsd://127.0.0.1", MonitorCom1, Direction::Input);
    const std::string watch = "?WATCH={\"enable\":true,\"nmea\":true}\n";
    // The request goes out on opening, before the peer has sent anything.
    EXPECT_EQ(receive(peer.get(), watch.size()), watch);
    sendAll(peer.get(),
            "{\"class\":\"VERSION\",\"release\":\"3.25\"}\r\n"
            "{\"class\":\"DEVICES\",\"devices\":[]}\r\n$GPGLL,4916.45,N*1C\r\n"
            "{\"class\":\"TPV\",\"mode\":3}\r\n!AIVDM,1\r\n");
    // The JSON lines before, between and after are skipped whole, while sentences starting with
    // "$" or "!" pass.
    expectFields({"$GPGLL", "4916.45", "N*1C", "!AIVDM"});
    channels->closeChannel(1);
}

TEST_F(NetworkPortTest, GpsdTakesNoUploads) {
    const UniqueFd server = listener();
    useCom1("gpsd://127.0.0.1:" + std::to_string(portOf(server.get())));
    // The connection is never accepted here: completing it in the listen queue is enough for the
    // open.
    channels->openChannel(1, UploadCom1, Direction::Output);
    EXPECT_EQ(failureOf([&] { channels->writeLine(1, "$PMGNCMD,END*3D"); }),
              "write COM1: gpsd takes no uploads");
    channels->closeChannel(1);
}

}  // namespace
