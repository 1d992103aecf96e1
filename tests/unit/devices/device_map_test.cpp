// The environment that maps COM1, COM2, LPT1 and LPT2 onto this machine.
#include "devices/device_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// The tests set these variables with setenv, call DeviceMap::fromEnvironment and check the map it
// returns, so the process environment is the state they share. The fixture clears each name listed
// here before and after a test. A variable that a new test sets must be added, or its value stays
// in the process for the tests that follow.
const char* const Variables[] = {"TERNO_COM1",        "TERNO_COM2",   "TERNO_LPT1",  "TERNO_LPT2",
                                 "TERNO_MODEM_LINES", "TERNO_RECORD", "TERNO_UPLOAD"};

// Each test starts from an environment without the variables.
struct DeviceMapTest : ::testing::Test {
    // Clearing first keeps settings of the shell that started the tests out of the expected
    // defaults.
    DeviceMapTest() {
        for (const char* variable : Variables) ::unsetenv(variable);
    }
    // setenv changes the whole process, so the values are taken out again for tests of other
    // fixtures in the same program.
    ~DeviceMapTest() override {
        for (const char* variable : Variables) ::unsetenv(variable);
    }
};

TEST_F(DeviceMapTest, DefaultsToTheFirstPortsOfTheMachine) {
    const auto map = devices::DeviceMap::fromEnvironment();
    EXPECT_EQ(map.pathOf(devices::Port::Com1), "/dev/ttyS0");
    EXPECT_EQ(map.pathOf(devices::Port::Com2), "/dev/ttyS1");
    EXPECT_EQ(map.pathOf(devices::Port::Lpt1), "/dev/lp0");
    EXPECT_EQ(map.pathOf(devices::Port::Lpt2), "/dev/lp1");
    EXPECT_TRUE(map.modemLines);
    EXPECT_EQ(map.directory, ".");
}

// LPT2 stays unset and COM2 is set but empty, so both ways to the default path are covered beside
// the two paths that are given.
TEST_F(DeviceMapTest, TakesThePathsFromTheEnvironment) {
    ::setenv("TERNO_COM1", "/dev/pts/7", 1);
    ::setenv("TERNO_COM2", "", 1);
    ::setenv("TERNO_LPT1", "/tmp/paper.txt", 1);
    ::setenv("TERNO_MODEM_LINES", "ignore", 1);
    const auto map = devices::DeviceMap::fromEnvironment();
    EXPECT_EQ(map.pathOf(devices::Port::Com1), "/dev/pts/7");
    EXPECT_EQ(map.pathOf(devices::Port::Com2), "/dev/ttyS1");  // empty means the default
    EXPECT_EQ(map.pathOf(devices::Port::Lpt1), "/tmp/paper.txt");
    EXPECT_EQ(map.pathOf(devices::Port::Lpt2), "/dev/lp1");
    EXPECT_FALSE(map.modemLines);
}

TEST_F(DeviceMapTest, OnlyIgnoreSkipsTheModemLines) {
    ::setenv("TERNO_MODEM_LINES", "yes", 1);
    EXPECT_TRUE(devices::DeviceMap::fromEnvironment().modemLines);
}

TEST_F(DeviceMapTest, UploadsTheClassicWayUnlessToldNmea) {
    struct Case {
        const char* value;  // nullptr: unset
        devices::UploadForm form;
    };
    const Case cases[] = {
        {nullptr, devices::UploadForm::Classic},
        {"", devices::UploadForm::Classic},
        {"classic", devices::UploadForm::Classic},
        {"nmea", devices::UploadForm::Nmea},
    };
    for (const Case& c : cases) {
        // setenv needs a string, so the null case removes the variable instead, which also clears
        // what an earlier case left.
        if (c.value)
            ::setenv("TERNO_UPLOAD", c.value, 1);
        else
            ::unsetenv("TERNO_UPLOAD");
        EXPECT_EQ(devices::DeviceMap::fromEnvironment().upload, c.form)
            << (c.value ? c.value : "unset");
    }
}

TEST_F(DeviceMapTest, AnUnknownUploadFormStopsTheStartNamingTheKnownOnes) {
    // The match is exact: capitals, a longer word that begins with nmea and a plain yes are all
    // refused. The last value carries control characters for the check of the message below.
    for (const char* value : {"NMEA", "nmea0183", "yes", "\x1b]0;x\x07"}) {
        ::setenv("TERNO_UPLOAD", value, 1);
        try {
            devices::DeviceMap::fromEnvironment();
            ADD_FAILURE() << value << " was taken";
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("TERNO_UPLOAD"), std::string::npos) << message;
            EXPECT_NE(message.find("classic or nmea"), std::string::npos) << message;
            // The message may hold printable ASCII alone, so control characters in the variable's
            // value cannot reach a terminal through it.
            for (const char c : message) EXPECT_TRUE(c >= ' ' && c <= '~') << message;
        }
    }
}

TEST_F(DeviceMapTest, RecordsOnlyWhenTold) {
    EXPECT_EQ(devices::DeviceMap::fromEnvironment().record, "");
    ::setenv("TERNO_RECORD", "/tmp/session.nmea", 1);
    EXPECT_EQ(devices::DeviceMap::fromEnvironment().record, "/tmp/session.nmea");
}

TEST_F(DeviceMapTest, KnowsNoOtherPort) {
    EXPECT_FALSE(devices::portNamed("COM3"));
    EXPECT_FALSE(devices::portNamed("com1"));
}

// What follows the @ becomes the speed and is cut from the path; without an @ the speed is
// nullopt, not zero.
TEST_F(DeviceMapTest, ASerialPathMayNameItsSpeed) {
    ::setenv("TERNO_COM1", "/dev/ttyUSB0@9600", 1);
    ::setenv("TERNO_COM2", "/dev/ttyUSB1", 1);
    const auto map = devices::DeviceMap::fromEnvironment();
    EXPECT_EQ(map.pathOf(devices::Port::Com1), "/dev/ttyUSB0");
    EXPECT_EQ(map.speedOf(devices::Port::Com1), 9600);
    EXPECT_EQ(map.pathOf(devices::Port::Com2), "/dev/ttyUSB1");
    EXPECT_EQ(map.speedOf(devices::Port::Com2), std::nullopt);
}

// The last @ divides, so /dev/x@y@4800 gives /dev/x@y and 4800. The speed comes back as text, not
// checked for digits, as abc shows. In a value with a scheme an @ belongs to the address and
// divides nothing.
TEST(SplitSpeed, SetsTheSpeedApartAndLeavesSchemesWhole) {
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {"/dev/ttyUSB0@38400", {"/dev/ttyUSB0", "38400"}},
        {"/dev/ttyS0", {"/dev/ttyS0", ""}},
        {"com1@abc", {"com1", "abc"}},
        {"/dev/x@y@4800", {"/dev/x@y", "4800"}},
        {"tcp://127.0.0.1:10110", {"tcp://127.0.0.1:10110", ""}},
        {"gpsd://user@host:2947", {"gpsd://user@host:2947", ""}},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(devices::splitSpeed(value), expected) << value;
}

}  // namespace
