// Open strings: every string the screens use parses to its settings, and
// anything the ports do not know is refused.
#include "devices/open_string.h"

#include <gtest/gtest.h>

#include "console/flow/failure.h"
#include "support/raised_failure.h"

namespace {

using devices::SerialSettings;

// Holds what differs between the strings. The settings they share, such as 4800 baud and no
// parity, are written out in the test.
struct SerialCase {
    const char* openString;
    const char* port;
    int ctsTimeoutMs;
    int dsrTimeoutMs;
    std::size_t receiveBufferSize;
    std::size_t transmitBufferSize;
};

// The size expected for a buffer the string does not mention: a string with RB17000 leaves the
// transmit buffer at 512, and one with TB2100 the receive buffer.
constexpr std::size_t Default = 512;

const SerialCase SerialCases[] = {
    {"COM1:4800,N,8,1,CS250,DS250,RB17000", "COM1", 250, 250, 17000, Default},
    {"COM2:4800,N,8,1,CS250,DS250,RB17000", "COM2", 250, 250, 17000, Default},
    {"COM1:4800,N,8,1,CS250,DS250,TB2100", "COM1", 250, 250, Default, 2100},
    {"COM2:4800,N,8,1,CS250,DS250,TB2048", "COM2", 250, 250, Default, 2048},
    {"COM1:4800,N,8,1,CS250,DS250,TB2048", "COM1", 250, 250, Default, 2048},
    {"COM1:4800,N,8,1,CS250,DS250,RB16", "COM1", 250, 250, 16, Default},
};

// Test names and failure messages say the open string, not the bytes.
void PrintTo(const SerialCase& c, std::ostream* out) {
    *out << c.openString;
}

class OpenStringSerial : public ::testing::TestWithParam<SerialCase> {};

TEST_P(OpenStringSerial, ParsesTheScreensStrings) {
    const SerialCase& c = GetParam();
    const auto target = devices::parseOpenString(c.openString);
    // Asserted, not just expected, because std::get below would throw on a target of another kind.
    ASSERT_TRUE(std::holds_alternative<SerialSettings>(target));
    const auto& s = std::get<SerialSettings>(target);
    EXPECT_EQ(devices::portRow(s.port).name, c.port);
    EXPECT_EQ(s.speed, 4800);
    EXPECT_EQ(s.parity, 'N');
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.stopBits, 1);
    EXPECT_EQ(s.ctsTimeoutMs, c.ctsTimeoutMs);
    EXPECT_EQ(s.dsrTimeoutMs, c.dsrTimeoutMs);
    // None of these strings has a CD option, and the carrier time-out is then 0.
    EXPECT_EQ(s.cdTimeoutMs, 0);
    EXPECT_EQ(s.receiveBufferSize, c.receiveBufferSize);
    EXPECT_EQ(s.transmitBufferSize, c.transmitBufferSize);
    // Ten times the 250 of CS250 and DS250.
    EXPECT_EQ(s.openTimeoutMs(), 2500);
    EXPECT_EQ(devices::displayName(target), c.port);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenStringSerial, ::testing::ValuesIn(SerialCases));

// The string is in lower case throughout, yet gives Com2 and the parity 'E': case does not matter
// in the port, the parity or the option names.
TEST(OpenString, ReadsOtherLineSettingsAndTheCarrierTimeOut) {
    const auto s =
        std::get<SerialSettings>(devices::parseOpenString("com2:9600,e,7,2,cd400,ds100"));
    EXPECT_EQ(s.port, devices::Port::Com2);
    EXPECT_EQ(s.speed, 9600);
    EXPECT_EQ(s.parity, 'E');
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.stopBits, 2);
    EXPECT_EQ(s.cdTimeoutMs, 400);
    EXPECT_EQ(s.dsrTimeoutMs, 100);
    // Ten times the 400 of cd400. The shorter ds100 would give 1000, so the longer of the two
    // decides.
    EXPECT_EQ(s.openTimeoutMs(), 4000);
}

TEST(OpenString, NamesPrintersAndFiles) {
    for (const char* port : {"LPT1", "LPT2"}) {
        const auto target = devices::parseOpenString(port);
        ASSERT_TRUE(std::holds_alternative<devices::PrinterTarget>(target));
        EXPECT_EQ(devices::portRow(std::get<devices::PrinterTarget>(target).port).name, port);
    }
    // A name that is no port becomes a file target.
    for (const char* name : {"gpswpt.dat", "gpsbak.dat", "gptst.dat", "terno.dat"}) {
        const auto target = devices::parseOpenString(name);
        ASSERT_TRUE(std::holds_alternative<devices::FileTarget>(target));
        EXPECT_EQ(std::get<devices::FileTarget>(target).name, name);
    }
    // File names are held in lower case and shown in upper case, whichever way they were typed.
    EXPECT_EQ(devices::displayName(devices::parseOpenString("gpswpt.dat")), "GPSWPT.DAT");
    EXPECT_EQ(std::get<devices::FileTarget>(devices::parseOpenString("TERNO.DAT")).name,
              "terno.dat");
}

// `operation` is "open " and the name in upper case. For a device the name stops at the colon, so
// "LPT1:9600" gives "open LPT1".
struct BadCase {
    const char* openString;
    const char* operation;
};

// Most rows spoil one part of a valid string, so that a refusal points at that part. COM3 and LPT3
// must be refused rather than taken for file names, as must a name with a path in it. A repeated
// option is refused too, even though both of its values would be valid alone.
const BadCase BadCases[] = {
    {"COM1:4800,N,8,1,CS250,DS250,XX5", "open COM1"},  // unknown option
    {"COM1:4800,N,8,1,LF", "open COM1"},               // not an option of these ports
    {"COM1:4800,N,8,1,CS", "open COM1"},               // option without its value
    {"COM1:4800,N,8,1,CS25x", "open COM1"},
    {"COM1:4800,N,8,1,RB0", "open COM1"},
    {"COM1:4800,N,8,1,RB70000", "open COM1"},
    {"COM1:4800,N,8,1,CS250,CS100", "open COM1"},
    {"COM1:4800,N,8,1,", "open COM1"},  // an empty option
    {"COM1:4801,N,8,1", "open COM1"},
    {"COM1:fast,N,8,1", "open COM1"},
    {"COM1:4800,X,8,1", "open COM1"},
    {"COM1:4800,N,9,1", "open COM1"},
    {"COM1:4800,N,8,3", "open COM1"},
    {"COM1:4800,N,8", "open COM1"},
    {"COM1:", "open COM1"},
    {"COM1", "open COM1"},
    {"COM3:4800,N,8,1", "open COM3"},
    {"LPT3", "open LPT3"},
    {"LPT1:9600", "open LPT1"},
    {"", "open "},
    {"../gpswpt.dat", "open ../GPSWPT.DAT"},
};

// Quoted: some of the strings are empty or end in a comma.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << '"' << c.openString << '"';
}

class OpenStringRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(OpenStringRefused, FailsNamingTheOpen) {
    const auto failure =
        testing_support::raisedBy([&] { devices::parseOpenString(GetParam().openString); });
    EXPECT_EQ(failure.operation, GetParam().operation);
    // The wording of the reason is left open; it just has to be there for the user.
    EXPECT_FALSE(failure.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, OpenStringRefused, ::testing::ValuesIn(BadCases));

}  // namespace
