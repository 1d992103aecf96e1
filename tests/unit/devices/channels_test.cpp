// The channel table: closed channels, directions, the poll point that ends
// every operation, and closing at the end.
#include "devices/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "device_test_support.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;

// The waypoint file is written in the constructor body, after `channels` is built but before a
// test body runs, so every test can open it for input.
struct DeviceChannelsTest : device_tests::ChannelsTest {
    DeviceChannelsTest() { dir.write("GPSWPT.DAT", "001,0000.000N,00000.000W,HOME\r\n"); }
    devices::Channels channels{con, map};
};

// A closed channel has no file name to report, so the failure gives its number, as in "#1". Once
// open, the failure gives the file's name instead.
TEST_F(DeviceChannelsTest, AClosedChannelCannotBeReadOrWritten) {
    EXPECT_EQ(failureOf([&] { channels.readField(1); }), "read #1: channel not open");
    EXPECT_EQ(failureOf([&] { channels.writeText(2, "x"); }), "write #2: channel not open");
    EXPECT_EQ(failureOf([&] { channels.writeSpaces(3, 1); }), "write #3: channel not open");
    EXPECT_EQ(failureOf([&] { channels.writeLine(1, "x"); }), "write #1: channel not open");
}

TEST_F(DeviceChannelsTest, AChannelIsUsedOnlyInItsDirection) {
    // The name is given in small letters but finds GPSWPT.DAT, and failures use the name in
    // capitals.
    channels.openChannel(1, "gpswpt.dat", Direction::Input);
    channels.openChannel(2, "terno.dat", Direction::Output);
    EXPECT_EQ(failureOf([&] { channels.writeLine(1, "x"); }),
              "write GPSWPT.DAT: channel open for input");
    EXPECT_EQ(failureOf([&] { channels.readField(2); }), "read TERNO.DAT: channel open for output");
}

TEST_F(DeviceChannelsTest, ClosingAClosedChannelDoesNothing) {
    channels.closeChannel(1);
    channels.closeAllChannels();
    EXPECT_FALSE(channels.isOpen(1));
}

TEST_F(DeviceChannelsTest, OpeningAnOpenChannelIsAProgrammingError) {
    channels.openChannel(1, "gpswpt.dat", Direction::Input);
    // The refused second open must leave the first one working: the read that follows still gets
    // "001", the first field of the waypoint file. A channel number outside the table, such as 4,
    // is refused with a different exception.
    EXPECT_THROW(channels.openChannel(1, "terno.dat", Direction::Output), std::logic_error);
    EXPECT_EQ(channels.readField(1), "001");
    EXPECT_THROW(channels.openChannel(4, "terno.dat", Direction::Output), std::out_of_range);
}

// The options are checked as part of the open, and the failure names just the port, without the
// rest of the open string. The channel must stay free for another try.
TEST_F(DeviceChannelsTest, ABadOpenStringLeavesTheChannelClosed) {
    EXPECT_EQ(failureOf([&] { channels.openChannel(1, "COM1:4800,N,8,1,ZZ9", Direction::Input); }),
              "open COM1: unknown option \"ZZ9\"");
    EXPECT_FALSE(channels.isOpen(1));
}

struct Operation {
    const char* what;
    std::function<void(devices::Channels&)> run;
};

// The operations run with channel 1 open for input and channel 2 for output, so the open case
// takes channel 3, the one still free.
const Operation Operations[] = {
    {"open", [](auto& c) { c.openChannel(3, "gpswpt.dat", Direction::Input); }},
    {"read", [](auto& c) { c.readField(1); }},
    {"write text", [](auto& c) { c.writeText(2, "x"); }},
    {"write spaces", [](auto& c) { c.writeSpaces(2, 2); }},
    {"write line", [](auto& c) { c.writeLine(2, "x"); }},
    {"close", [](auto& c) { c.closeChannel(2); }},
    {"close all", [](auto& c) { c.closeAllChannels(); }},
    {"remove the scratch file", [](auto& c) { c.removeScratchFile(); }},
};

// Test names and failure messages say the operation, not the bytes.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.what;
}

class DeviceChannelsPollPoint : public DeviceChannelsTest,
                                public ::testing::WithParamInterface<Operation> {};

TEST_P(DeviceChannelsPollPoint, EndsWithAPollPoint) {
    channels.openChannel(1, "gpswpt.dat", Direction::Input);
    channels.openChannel(2, "terno.dat", Direction::Output);
    int dispatched = 0;
    // The event is set up after both opens, because an open ends with a poll point too and would
    // dispatch it before the operation under test. noteOccurrence just records the event; the
    // handler runs at the next poll point, so a count of 1 shows that the operation reached one.
    con.events().setEventHandler(console::EventSource::FunctionKey10, [&] { ++dispatched; });
    con.events().enableEvent(console::EventSource::FunctionKey10);
    con.events().noteOccurrence(console::EventSource::FunctionKey10);
    GetParam().run(channels);
    EXPECT_EQ(dispatched, 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceChannelsPollPoint, ::testing::ValuesIn(Operations));

TEST_F(DeviceChannelsTest, CloseAllChannelsClosesEveryOne) {
    channels.openChannel(1, "gpswpt.dat", Direction::Input);
    channels.openChannel(2, "terno.dat", Direction::Output);
    channels.openChannel(3, "LPT1", Direction::Output);
    channels.writeLine(2, "captured");
    channels.closeAllChannels();
    for (int channel = 1; channel <= devices::Channels::Count; ++channel)
        EXPECT_FALSE(channels.isOpen(channel));
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "captured\r\n");
}

// The inner block ends the life of `ending` with its channel still open. Its destructor must close
// the channel, so the line is in the file by the time it is read.
TEST_F(DeviceChannelsTest, TheEndOfTheProgramClosesWhatIsOpen) {
    {
        devices::Channels ending(con, map);
        ending.openChannel(1, "terno.dat", Direction::Output);
        ending.writeLine(1, "kept");
    }
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "kept\r\n");
}

}  // namespace
