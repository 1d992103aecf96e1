// Serial channels on a real pseudo-terminal pair: the test plays the
// receiver on the master side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "device_test_support.h"
#include "support/held_port.h"
#include "support/pseudo_terminal.h"

namespace {

using console::EventSource;
using device_tests::failureOf;
using device_tests::MonitorCom1;
using device_tests::MonitorCom2;
using device_tests::UploadCom1;
using devices::Direction;

// Drives devices::Channels through open, read, write and close while the test itself acts as the
// device at the other end of the line. The fixture points COM1 and COM2 of the port map at the
// slave sides of two pseudo-terminals and builds the channels from that map; send puts bytes on
// the line from the master side, and received collects what a channel wrote. Tests that need a
// different map change it first and then build a Channels of their own from it. The event tests
// also poll the console, which is when their handlers run.
struct SerialPortTest : testing_support::ConsoleFixture {
    SerialPortTest() {
        map.com1 = com1.slavePath();
        map.com2 = com2.slavePath();
        channels = std::make_unique<devices::Channels>(con, map);
    }

    // Lets what the receiver sent reach the port's receive buffer.
    void letArrive() {
        // Five waits of 20 ms give the bytes about 100 ms. A test calls this when its next step
        // depends on the data being buffered already, which a return from send does not tell.
        for (int i = 0; i < 5; ++i) con.waitForInput(std::chrono::milliseconds(20));
    }

    // What the program sent, up to `count` bytes; `waitMs` for each piece.
    std::string received(const testing_support::PseudoTerminal& pty, std::size_t count,
                         int waitMs = 2000) {
        std::string bytes;
        // The last piece is kept whole, so the result can be longer than `count`, and a caller
        // that compares the full text also notices surplus bytes. A poll that times out or fails,
        // or a read that yields nothing, ends the loop with what has come so far: a short answer
        // shows as a failed comparison, not as a hang.
        while (bytes.size() < count) {
            pollfd p{pty.master(), POLLIN, 0};
            if (::poll(&p, 1, waitMs) <= 0) break;
            char buffer[256];
            const ssize_t n = ::read(pty.master(), buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    // Members are destroyed from last to first, so the channels go before the terminals they are
    // open on.
    testing_support::PseudoTerminal com1;
    testing_support::PseudoTerminal com2;
    std::unique_ptr<devices::Channels> channels;
};

TEST_F(SerialPortTest, ReadsTheReceiversSentenceFieldByField) {
    channels->openChannel(1, MonitorCom1, Direction::Input);
    // A comma ends a field and so does CR LF, which counts as a single end: after "W*52" the next
    // read gives "$GPXTE", with no empty field between them.
    com1.send("$GPGLL,4916.45,N,12311.12,W*52\r\n$GPXTE,A,");
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    EXPECT_EQ(channels->readField(1), "4916.45");
    EXPECT_EQ(channels->readField(1), "N");
    EXPECT_EQ(channels->readField(1), "12311.12");
    EXPECT_EQ(channels->readField(1), "W*52");
    EXPECT_EQ(channels->readField(1), "$GPXTE");
    EXPECT_EQ(channels->readField(1), "A");
}

TEST_F(SerialPortTest, InputFromBeforeTheOpenIsGone) {
    com1.send("stale,");
    channels->openChannel(1, MonitorCom1, Direction::Input);
    com1.send("first,");
    EXPECT_EQ(channels->readField(1), "first");
    com1.send("unread,");
    // Without this wait "unread," could still be on its way at the close, and the test would not
    // cover input that the open port had already received.
    letArrive();
    channels->closeChannel(1);
    channels->openChannel(1, MonitorCom1, Direction::Input);
    com1.send("second,");
    EXPECT_EQ(channels->readField(1), "second");
}

// The open string, the source that must fire and the terminal chosen by pty() have to belong to
// the same port; `other` is the source that must stay quiet.
struct EventCase {
    std::string_view openString;
    EventSource marked;
    EventSource other;
};

// Test names and failure messages say the port, not the bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.openString.substr(0, c.openString.find(':'));
}

class SerialPortEvents : public SerialPortTest, public ::testing::WithParamInterface<EventCase> {
  protected:
    // The handler is in place before the event is enabled, as enabling can itself count as an
    // occurrence. It keeps a reference to the caller's counter, so the counter must live as long
    // as events are polled.
    void count(EventSource source, int& dispatches) {
        con.events().setEventHandler(source, [&dispatches] { ++dispatches; });
        con.events().enableEvent(source);
    }
    const testing_support::PseudoTerminal& pty() {
        return GetParam().marked == EventSource::SerialData1 ? com1 : com2;
    }
};

TEST_P(SerialPortEvents, ArrivingDataMarksTheEventOfItsPort) {
    int marked = 0, other = 0;
    channels->openChannel(1, GetParam().openString, Direction::Input);
    count(GetParam().marked, marked);
    count(GetParam().other, other);
    // A poll before anything is sent shows that opening the port and enabling the event do not
    // count as data.
    con.pollEvents();
    EXPECT_EQ(marked, 0);
    pty().send("$GPGLL,");
    // Gives the event up to 100 turns of 20 ms, two seconds in all, and stops at the first
    // dispatch. More than one dispatch is accepted, but none for the other port.
    for (int i = 0; i < 100 && marked == 0; ++i) {
        con.waitForInput(std::chrono::milliseconds(20));
        con.pollEvents();
    }
    EXPECT_GE(marked, 1);
    EXPECT_EQ(other, 0);
}

TEST_P(SerialPortEvents, EnablingWithDataAlreadyBufferedCountsAsAnOccurrence) {
    int marked = 0;
    channels->openChannel(1, GetParam().openString, Direction::Input);
    pty().send("$GPGLL,");
    // The data has to be in the port before count enables the event; otherwise this would be an
    // ordinary arrival, as in the test above.
    letArrive();
    count(GetParam().marked, marked);
    con.pollEvents();
    EXPECT_EQ(marked, 1);
    // Once read, nothing is waiting: enabling again is no occurrence.
    EXPECT_EQ(channels->readField(1), "$GPGLL");
    con.events().disableEvent(GetParam().marked);
    con.events().enableEvent(GetParam().marked);
    con.pollEvents();
    EXPECT_EQ(marked, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, SerialPortEvents,
    ::testing::Values(EventCase{MonitorCom1, EventSource::SerialData1, EventSource::SerialData2},
                      EventCase{MonitorCom2, EventSource::SerialData2, EventSource::SerialData1}));

TEST_F(SerialPortTest, WriteLineSendsTheTextAndOneCarriageReturn) {
    channels->openChannel(1, UploadCom1, Direction::Output);
    channels->writeLine(1, "$GPWPL,4917.16,N,12310.64,W,003");
    channels->writeText(1, "$GPRTE,1,1,c,01");
    // writeText adds no line end, so this empty line supplies only the carriage return that closes
    // the $GPRTE text. No line feed follows either line.
    channels->writeLine(1, "");
    channels->closeChannel(1);
    const std::string expected = "$GPWPL,4917.16,N,12310.64,W,003\r$GPRTE,1,1,c,01\r";
    EXPECT_EQ(received(com1, expected.size()), expected);
    // The close waited until all was sent: nothing more is on its way.
    EXPECT_EQ(received(com1, 1, 0), "");
}

TEST_F(SerialPortTest, TheCloseKeepsWhatTheReceiverHasNotReadYet) {
    // More than the pseudo-terminal passes on before it is read; at 57600
    // baud the line sends it in a second.
    const std::string upload(6000, 'w');
    // At 10 bits a character the 6000 characters are 60,000 bits, about 1.04 seconds at 57600
    // baud. Nothing is read from the master until after the close, so the close must neither drop
    // the rest nor wait for a reader.
    channels->openChannel(1, "COM1:57600,N,8,1,CS250,DS250,TB8192", Direction::Output);
    channels->writeText(1, upload);
    channels->closeChannel(1);
    EXPECT_EQ(received(com1, upload.size()).size(), upload.size());
}

TEST_F(SerialPortTest, AMissingDeviceFailsTheOpen) {
    map.com1 = (dir / "ttyMissing").string();
    // Built after the map was changed, so that it sees the missing path. The failure names the
    // port as the program knows it, not the path, and leaves the channel number closed.
    devices::Channels missing(con, map);
    EXPECT_EQ(failureOf([&] { missing.openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: No such file or directory");
    EXPECT_FALSE(missing.isOpen(1));
}

// The speed the line runs at, as another descriptor of the slave sees it.
speed_t lineSpeed(const std::string& path) {
    // O_NOCTTY keeps the slave from becoming the test's controlling terminal, and O_NONBLOCK keeps
    // the open from waiting for a carrier. Line settings belong to the terminal, not to a
    // descriptor, so this one sees what the port has set.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &t) == 0;
    if (fd >= 0) ::close(fd);
    // B0 stands for a failed open or query; it equals none of the speeds the tests expect, so the
    // failure shows in their comparison.
    return read ? ::cfgetospeed(&t) : B0;
}

TEST_F(SerialPortTest, ASpeedAfterThePathOverridesTheOpenStrings) {
    map.com1Speed = "9600";
    devices::Channels fast(con, map);
    fast.openChannel(1, MonitorCom1, Direction::Input);
    EXPECT_EQ(lineSpeed(com1.slavePath()), B9600);
    // The port can be held by one open at a time, so it is released before the next open.
    fast.closeChannel(1);
    // These channels were built before the map got its speed, and the test expects them to run at
    // the open string's 4800 still.
    channels->openChannel(1, MonitorCom1, Direction::Input);
    EXPECT_EQ(lineSpeed(com1.slavePath()), B4800);
}

TEST_F(SerialPortTest, AnUnsupportedSpeedFailsTheOpenAndNamesTheVariable) {
    // A number that is no supported speed, a text that is no number, and a supported speed with a
    // letter after it: the whole text has to match, so "9600x" is not taken as 9600.
    for (const char* speed : {"1234", "abc", "9600x"}) {
        map.com1Speed = speed;
        devices::Channels bad(con, map);
        EXPECT_EQ(failureOf([&] { bad.openChannel(1, MonitorCom1, Direction::Input); }),
                  std::string("open COM1: unsupported speed ") + speed + " in TERNO_COM1");
        EXPECT_FALSE(bad.isOpen(1));
    }
}

TEST_F(SerialPortTest, APortIsHeldByOneOpenAtATime) {
    channels->openChannel(1, MonitorCom1, Direction::Input);
    // Another channel number and the other direction make no difference: the port itself is what
    // is held.
    EXPECT_EQ(failureOf([&] { channels->openChannel(2, UploadCom1, Direction::Output); }),
              "open COM1: port in use by another program");
    // A second program holds its own descriptor: the lock stops it too.
    devices::Channels second(con, map);
    EXPECT_EQ(failureOf([&] { second.openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: port in use by another program");
    channels->closeChannel(1);
    // The same object that was refused a moment ago now succeeds, so a failed open leaves nothing
    // behind that blocks a later one.
    second.openChannel(1, MonitorCom1, Direction::Input);
    EXPECT_TRUE(second.isOpen(1));
}

TEST_F(SerialPortTest, APortHeldByAnotherProgramNamesItAndItsNumber) {
    // Must stay alive until the open has been tried. Where the test process itself holds the port,
    // as in the test above, the message says only "another program".
    const testing_support::HeldPort held(com1.slavePath(), "navholder");
    EXPECT_EQ(failureOf([&] { channels->openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: port in use by navholder (pid " + std::to_string(held.pid()) + ")");
    EXPECT_FALSE(channels->isOpen(1));
}

TEST_F(SerialPortTest, AFullReceiveBufferFailsTheNextReadOnce) {
    channels->openChannel(1, "COM1:4800,N,8,1,CS250,DS250,RB16", Direction::Input);
    com1.send("0123456789ABCDEFdropped beyond the buffer");
    letArrive();
    // The overflow is reported before any of the kept characters are handed out, and only once:
    // the next read still gets all 16.
    EXPECT_EQ(failureOf([&] { channels->readField(1); }), "read COM1: receive buffer overflow");
    // The receiver goes on once the read has made room: the buffer kept
    // the first 16 characters.
    bool sent = false;
    // The 16 kept characters contain no comma, so the next read has to wait for one. The hook runs
    // in that wait and sends ",next," once: its first comma ends the kept field and its second
    // ends "next".
    channels->setReadWaitHook([&] {
        if (!std::exchange(sent, true)) com1.send(",next,");
    });
    EXPECT_EQ(channels->readField(1), "0123456789ABCDEF");
    EXPECT_EQ(channels->readField(1), "next");
}

TEST_F(SerialPortTest, AReceiverThatGoesAwayFailsTheReadInsteadOfHanging) {
    channels->openChannel(1, MonitorCom1, Direction::Input);
    com1.send("last,");
    EXPECT_EQ(channels->readField(1), "last");
    // The master side closes, as when terno-sim ends; its descriptor number
    // stays taken, by /dev/null, for the helper to close later.
    const int null = ::open("/dev/null", O_RDWR);
    ASSERT_GE(null, 0);
    // dup2 closes the master and puts /dev/null on its number in one step, so the slave sees the
    // hangup and no other open can take the number in between.
    ASSERT_GE(::dup2(null, com1.master()), 0);
    ::close(null);
    EXPECT_EQ(failureOf([&] { channels->readField(1); }), "read COM1: device disconnected");
    // Unlike an overflow, a disconnect is lasting: the second read fails the same way. The close
    // must still go through.
    EXPECT_EQ(failureOf([&] { channels->readField(1); }), "read COM1: device disconnected");
    channels->closeChannel(1);
}

TEST_F(SerialPortTest, TheReadWaitHookRunsAndMayAbandonTheRead) {
    int turns = 0;
    // "$GP" has no comma, so the read keeps waiting and calls the hook on each turn. The exception
    // thrown on the third turn has to pass out through readField unchanged.
    channels->setReadWaitHook([&turns] {
        if (++turns == 3) throw console::Continue{console::Place::MonitorRedraw};
    });
    channels->openChannel(1, MonitorCom1, Direction::Input);
    com1.send("$GP");
    try {
        channels->readField(1);
        ADD_FAILURE() << "the read returned";
    } catch (const console::Continue& next) {
        EXPECT_EQ(next.place, console::Place::MonitorRedraw);
    }
    EXPECT_EQ(turns, 3);
    // The abandoned read took "$GP"; the port reads on from there.
    channels->setReadWaitHook({});
    com1.send("GLL,");
    EXPECT_EQ(channels->readField(1), "GLL");
}

TEST_F(SerialPortTest, AReadWaitHookSetAfterTheOpenReplacesTheOneThePortTook) {
    int first = 0;
    int second = 0;
    channels->setReadWaitHook([&first] { ++first; });
    channels->openChannel(1, MonitorCom1, Direction::Input);
    channels->setReadWaitHook([&second] {
        if (++second == 2) throw console::Continue{console::Place::MonitorRedraw};
    });
    // Nothing is sent, so the read ends only through the second hook's exception. `first` staying
    // 0 shows that the port asks for the current hook and does not stay with the one set at its
    // open.
    EXPECT_THROW(channels->readField(1), console::Continue);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    // The hooks refer to local counters, so the last one is removed before those go out of scope.
    channels->setReadWaitHook({});
}

TEST_F(SerialPortTest, AReadWithoutCharactersForFiveSecondsFails) {
    channels->openChannel(1, MonitorCom1, Direction::Input);
    // Takes five real seconds. The timeout fails this read only; the port stays open and the next
    // read works.
    EXPECT_EQ(failureOf([&] { channels->readField(1); }), "read COM1: no characters for 5 seconds");
    com1.send("alive,");
    EXPECT_EQ(channels->readField(1), "alive");
}

TEST_F(SerialPortTest, ANonTerminalIsNoSerialPort) {
    dir.write("plain", "");
    map.com1 = (dir / "plain").string();
    devices::Channels plain(con, map);
    // A plain file can be opened, but terminal calls on it fail with ENOTTY, whose system text
    // this is.
    EXPECT_EQ(failureOf([&] { plain.openChannel(1, MonitorCom1, Direction::Input); }),
              "open COM1: Inappropriate ioctl for device");
}

}  // namespace
