// TERNO_RECORD: what the receiver ports read is appended to a file,
// whatever carries it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "device_test_support.h"
#include "devices/unique_fd.h"
#include "support/pseudo_terminal.h"

namespace {

using devices::Direction;
using testing_support::contents;

constexpr const char* MonitorCom1 = "COM1:4800,N,8,1,CS250,DS250,RB17000";
constexpr const char* UploadCom1 = "COM1:4800,N,8,1,CS250,DS250,TB2100";

struct RecordingTest : testing_support::ConsoleFixture {
    RecordingTest() { map.record = (dir.path() / "session.nmea").string(); }

    void useCom1(const std::string& value) {
        map.com1 = value;
        channels = std::make_unique<devices::Channels>(con, map);
        // The keys are the test's: a wait only turns.
        channels->setReadWaitHook([] {});
    }

    std::string recorded() const { return contents(map.record); }

    std::unique_ptr<devices::Channels> channels;
};

TEST_F(RecordingTest, ASerialPortAppendsWhatItReads) {
    std::ofstream(map.record) << "earlier\n";
    testing_support::PseudoTerminal com1;
    useCom1(com1.slavePath());
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string sentence = "$GPGLL,4916.45,N*1C\r\n";
    ASSERT_EQ(::write(com1.master(), sentence.data(), sentence.size()),
              static_cast<ssize_t>(sentence.size()));
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    channels->closeChannel(1);
    EXPECT_EQ(recorded(), "earlier\n" + sentence);
}

TEST_F(RecordingTest, ANetworkPortRecordsWhatItReadsToo) {
    devices::UniqueFd server(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server.get(), 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(server.get(), reinterpret_cast<sockaddr*>(&address), &length);
    useCom1("tcp://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    channels->openChannel(1, MonitorCom1, Direction::Input);
    pollfd p{server.get(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    const devices::UniqueFd peer(::accept4(server.get(), nullptr, nullptr, SOCK_CLOEXEC));
    const std::string sentence = "$GPZDA,120000.00,25,12,2026,00,00*00\r\n";
    ASSERT_EQ(::send(peer.get(), sentence.data(), sentence.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(sentence.size()));
    EXPECT_EQ(channels->readField(1), "$GPZDA");
    channels->closeChannel(1);
    EXPECT_EQ(recorded(), sentence);
}

TEST_F(RecordingTest, APortOpenedForAnUploadRecordsNothing) {
    testing_support::PseudoTerminal com1;
    useCom1(com1.slavePath());
    channels->openChannel(1, UploadCom1, Direction::Output);
    channels->closeChannel(1);
    EXPECT_FALSE(std::filesystem::exists(map.record));
}

TEST_F(RecordingTest, ARecordingThatCannotBeOpenedFailsTheOpen) {
    testing_support::PseudoTerminal com1;
    map.record = (dir.path() / "missing" / "session.nmea").string();
    useCom1(com1.slavePath());
    try {
        channels->openChannel(1, MonitorCom1, Direction::Input);
        ADD_FAILURE() << "opened";
    } catch (const console::Failure& failure) {
        EXPECT_EQ(failure.operation(), "open COM1");
        EXPECT_EQ(failure.reason(), "No such file or directory");
        EXPECT_EQ(failure.subject(), map.record);
    }
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenIsReportedByTheNextRead) {
    testing_support::PseudoTerminal com1;
    map.record = "/dev/full";
    useCom1(com1.slavePath());
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string sentence = "$GPGLL,4916.45,N*1C\r\n";
    ASSERT_EQ(::write(com1.master(), sentence.data(), sentence.size()),
              static_cast<ssize_t>(sentence.size()));
    for (int i = 0; i < 5; ++i) con.waitForInput(std::chrono::milliseconds(20));
    try {
        channels->readField(1);
        ADD_FAILURE() << "read";
    } catch (const console::Failure& failure) {
        EXPECT_EQ(failure.operation(), "record COM1");
        EXPECT_EQ(failure.reason(), "No space left on device");
        EXPECT_EQ(failure.subject(), "/dev/full");
    }
    // Reported once: the port reads on without the recording.
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    channels->closeChannel(1);
}

}  // namespace
