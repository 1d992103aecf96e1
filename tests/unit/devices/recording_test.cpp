// TERNO_RECORD: what the receiver ports read is appended to a file,
// whatever carries it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "device_test_support.h"
#include "devices/unique_fd.h"
#include "loopback.h"
#include "support/pseudo_terminal.h"
#include "support/raised_failure.h"

namespace {

using device_tests::MonitorCom1;
using device_tests::UploadCom1;
using devices::Direction;
using testing_support::contents;

// Sends bytes into the far end of COM1, a pseudo-terminal or a loopback connection, reads fields
// through the channel and compares the recording file with what was sent. The fixture points
// map.record at a file that does not exist yet in the test's directory. A test that wants another
// target changes map.record before it calls useCom1, and only then opens the channel.
struct RecordingTest : device_tests::Com1Test {
    RecordingTest() { map.record = (dir.path() / "session.nmea").string(); }

    std::string recorded() const { return contents(map.record); }
};

TEST_F(RecordingTest, ASerialPortAppendsWhatItReads) {
    // Contents from before the open must survive: a recording that truncated its file would lose
    // this line.
    std::ofstream(map.record) << "earlier\n";
    testing_support::PseudoTerminal com1;
    useCom1(com1.slavePath());
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const std::string sentence = "$GPGLL,4916.45,N*1C\r\n";
    ASSERT_EQ(::write(com1.master(), sentence.data(), sentence.size()),
              static_cast<ssize_t>(sentence.size()));
    // Only the first field is asked for, yet the whole sentence is expected in the file: the
    // recording holds the bytes read from the port, not the fields handed out.
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    channels->closeChannel(1);
    EXPECT_EQ(recorded(), "earlier\n" + sentence);
}

TEST_F(RecordingTest, ANetworkPortRecordsWhatItReadsToo) {
    const devices::UniqueFd server = device_tests::listener(1);
    // The helper returns a value, so a check that fails inside it cannot end this test; this line
    // does.
    ASSERT_FALSE(HasFailure());
    useCom1("tcp://127.0.0.1:" + std::to_string(device_tests::portOf(server.get())));
    // The server already listens, so the connection can wait in its queue until the accept below,
    // and one thread can play both ends.
    channels->openChannel(1, MonitorCom1, Direction::Input);
    const devices::UniqueFd peer = device_tests::acceptFrom(server.get());
    ASSERT_FALSE(HasFailure());
    const std::string sentence = "$GPZDA,120000.00,25,12,2026,00,00*00\r\n";
    ASSERT_NO_FATAL_FAILURE(device_tests::sendAll(peer.get(), sentence));
    EXPECT_EQ(channels->readField(1), "$GPZDA");
    channels->closeChannel(1);
    EXPECT_EQ(recorded(), sentence);
}

TEST_F(RecordingTest, APortOpenedForAnUploadRecordsNothing) {
    testing_support::PseudoTerminal com1;
    useCom1(com1.slavePath());
    channels->openChannel(1, UploadCom1, Direction::Output);
    channels->closeChannel(1);
    // Not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(map.record));
}

TEST_F(RecordingTest, ARecordingThatCannotBeOpenedFailsTheOpen) {
    testing_support::PseudoTerminal com1;
    // The parent directory does not exist, so the file cannot be created.
    map.record = (dir.path() / "missing" / "session.nmea").string();
    useCom1(com1.slavePath());
    const auto failure =
        testing_support::raisedBy([&] { channels->openChannel(1, MonitorCom1, Direction::Input); });
    EXPECT_EQ(failure.operation, "open COM1");
    EXPECT_EQ(failure.reason, "No such file or directory");
    // The operation names the port, but the subject is the recording's path, which tells the user
    // which of the two could not be opened.
    EXPECT_EQ(failure.subject, map.record);
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenStopsAndTheReadsGoOn) {
    testing_support::PseudoTerminal com1;
    // This device can be opened but fails every write with "No space left on device", so the open
    // succeeds and the trouble first shows during a read.
    map.record = "/dev/full";
    useCom1(com1.slavePath());
    channels->openChannel(1, MonitorCom1, Direction::Input);
    com1.send("$GPGLL,4916.45,N*1C\r\n");
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    // An assertion, because the next lines dereference the result.
    ASSERT_TRUE(channels->recordingFailure());
    EXPECT_EQ(channels->recordingFailure()->operation(), "record COM1");
    EXPECT_EQ(channels->recordingFailure()->reason(), "No space left on device");
    EXPECT_EQ(channels->recordingFailure()->subject(), "/dev/full");
    com1.send("$GPZDA,1200\r\n");
    // The two remaining fields of the first sentence and the start of one sent after the failure
    // must all arrive, so the failed write loses no input.
    EXPECT_EQ(channels->readField(1), "4916.45");
    EXPECT_EQ(channels->readField(1), "N*1C");
    EXPECT_EQ(channels->readField(1), "$GPZDA");
    channels->closeChannel(1);
}

TEST_F(RecordingTest, ARecordingThatIsAFifoIsRefusedAtOnce) {
    testing_support::PseudoTerminal com1;
    // Nobody reads this FIFO, so a plain blocking open for writing would wait for ever and hang
    // the test.
    ASSERT_EQ(::mkfifo(map.record.c_str(), 0644), 0);
    useCom1(com1.slavePath());
    const auto failure =
        testing_support::raisedBy([&] { channels->openChannel(1, MonitorCom1, Direction::Input); });
    EXPECT_EQ(failure.reason, map.record + " is not a regular file");
    EXPECT_FALSE(channels->isOpen(1));
}

}  // namespace
