// Printer channels: a regular file fills like paper, lines end in CR LF and
// are 80 wide, and a printer that refuses a write fails it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device_test_support.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;

using PrinterPortTest = device_tests::ChannelsTest;

// Two full rounds of open, write and close show that neither a first nor a later open truncates
// the file: the text already there stays in front, and each line follows with its own CR LF.
TEST_F(PrinterPortTest, ARegularFileIsAppendedToAtEveryOpen) {
    dir.write("lpt1.txt", "earlier\r\n");
    devices::Channels channels(con, map);
    for (const char* line : {"first", "second"}) {
        channels.openChannel(3, "LPT1", Direction::Output);
        channels.writeLine(3, line);
        channels.closeChannel(3);
    }
    EXPECT_EQ(contents(dir / "lpt1.txt"), "earlier\r\nfirst\r\nsecond\r\n");
}

TEST_F(PrinterPortTest, AMissingFileIsCreatedOutsideDev) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    // writeText adds no line end, so the file holds the single byte "x".
    channels.writeText(1, "x");
    channels.closeChannel(1);
    EXPECT_EQ(contents(dir / "lpt2.txt"), "x");
}

// The print function gets channels whose channel 1 is already open on LPT1, and must leave closing
// it to the test.
struct WidthCase {
    const char* what;
    std::function<void(devices::Channels&)> print;
    std::string paper;
};

// Must stay above the table, whose expected texts are built from it when the globals are
// initialised in order.
const std::string Eighty(80, 'a');

// The break comes when the 81st character arrives, not after the 80th; otherwise a line of exactly
// 80 would be followed by an empty one. The last row gives its length, 4, because its first byte
// is a NUL and would end the string at once.
const WidthCase WidthCases[] = {
    {"a line of 80 fits", [](auto& c) { c.writeLine(1, Eighty); }, Eighty + "\r\n"},
    {"the 81st character goes on the next line", [](auto& c) { c.writeLine(1, Eighty + "b"); },
     Eighty + "\r\nb\r\n"},
    {"a long line continues as often as it needs",
     [](auto& c) { c.writeLine(1, Eighty + Eighty + "cc"); },
     Eighty + "\r\n" + Eighty + "\r\ncc\r\n"},
    {"the column counts across writes",
     [](auto& c) {
         // 50 characters and 25 spaces make column 75, so five of the ten b's fit and five go to
         // the next line. Spaces must count like text for this to hold.
         c.writeText(1, std::string(50, 'a'));
         c.writeSpaces(1, 25);
         c.writeText(1, "bbbbbbbbbb");
     },
     std::string(50, 'a') + std::string(25, ' ') + "bbbbb\r\nbbbbb"},
    {"a line end starts the count again",
     [](auto& c) {
         // Without the reset at the line end, the second line would start at column 70 and break
         // after ten b's.
         c.writeLine(1, std::string(70, 'a'));
         c.writeLine(1, std::string(70, 'b'));
     },
     std::string(70, 'a') + "\r\n" + std::string(70, 'b') + "\r\n"},
    {"every byte passes unchanged", [](auto& c) { c.writeText(1, std::string("\0\x1a\xfe\t", 4)); },
     std::string("\0\x1a\xfe\t", 4)},
};

// Test names and failure messages say the case, not the bytes.
void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << c.what;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the channel fixture.
class PrinterPortWidth : public PrinterPortTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PrinterPortWidth, PutsLinesOnPaper) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT1", Direction::Output);
    GetParam().print(channels);
    channels.closeChannel(1);
    EXPECT_EQ(contents(dir / "lpt1.txt"), GetParam().paper) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, PrinterPortWidth, ::testing::ValuesIn(WidthCases));

TEST_F(PrinterPortTest, APrinterThatRefusesTheWriteFailsIt) {
    // This device can be opened but fails each write for want of space, so the error comes from
    // the write and not from the open.
    map.lpt1 = "/dev/full";
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT1", Direction::Output);
    EXPECT_EQ(failureOf([&] { channels.writeLine(1, "REPORT"); }),
              "write LPT1: No space left on device");
}

// The counterpart of the missing file above: under /dev a missing name is an error, since creating
// it would leave a regular file where a device belongs. The failed open must also leave the
// channel closed.
TEST_F(PrinterPortTest, AMissingDeviceFailsTheOpenAndCreatesNothing) {
    map.lpt2 = "/dev/terno-no-such-printer";
    devices::Channels channels(con, map);
    EXPECT_EQ(failureOf([&] { channels.openChannel(1, "LPT2", Direction::Output); }),
              "open LPT2: No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(map.lpt2));
    EXPECT_FALSE(channels.isOpen(1));
}

TEST_F(PrinterPortTest, APrinterCannotBeOpenedForInput) {
    devices::Channels channels(con, map);
    EXPECT_EQ(failureOf([&] { channels.openChannel(1, "LPT1", Direction::Input); }),
              "open LPT1: a printer is output only");
}

}  // namespace
