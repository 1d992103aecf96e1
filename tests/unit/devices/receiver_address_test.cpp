// The device values of COM1 and COM2: a path, or a receiver on the network.
#include "devices/receivers/receiver_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/flow/failure.h"
#include "support/raised_failure.h"

namespace {

using devices::Endpoint;
using devices::NetworkKind;
using devices::ReceiverAddress;

// Checks parseReceiverAddress against tables of values, one test for each of its three outcomes. A
// network value gives a ReceiverAddress, a device path gives std::nullopt, and a malformed value
// raises a failure. Each test walks its own list and traces the value, so a broken row shows which
// one it is. The second argument is the operation text that a raised failure carries.
struct Taken {
    const char* value;
    ReceiverAddress address;
};

// Ports stay text, brackets around an IPv6 host are dropped, and a host keeps its letter case
// although the scheme ignores it. Only gpsd may leave out the port, which then becomes "2947";
// only udp may leave its first host empty.
const Taken Addresses[] = {
    {"tcp://127.0.0.2:10110", {NetworkKind::Tcp, {"127.0.0.2", "10110"}, std::nullopt}},
    {"tcp://plotter.local:2000", {NetworkKind::Tcp, {"plotter.local", "2000"}, std::nullopt}},
    {"tcp://[::1]:10110", {NetworkKind::Tcp, {"::1", "10110"}, std::nullopt}},
    {"udp://:10110", {NetworkKind::Udp, {"", "10110"}, std::nullopt}},
    {"udp://127.0.0.1:10110", {NetworkKind::Udp, {"127.0.0.1", "10110"}, std::nullopt}},
    {"udp://[::]:10110", {NetworkKind::Udp, {"::", "10110"}, std::nullopt}},
    {"udp://:10110@127.0.0.1:10111",
     {NetworkKind::Udp, {"", "10110"}, Endpoint{"127.0.0.1", "10111"}}},
    {"udp://:10110@[fe80::1]:1", {NetworkKind::Udp, {"", "10110"}, Endpoint{"fe80::1", "1"}}},
    {"gpsd://localhost", {NetworkKind::Gpsd, {"localhost", "2947"}, std::nullopt}},
    {"gpsd://127.0.0.1:3000", {NetworkKind::Gpsd, {"127.0.0.1", "3000"}, std::nullopt}},
    {"gpsd://[::1]", {NetworkKind::Gpsd, {"::1", "2947"}, std::nullopt}},
    // A scheme is the same in any letter case.
    {"TCP://Plotter:2000", {NetworkKind::Tcp, {"Plotter", "2000"}, std::nullopt}},
    {"Udp://:10110", {NetworkKind::Udp, {"", "10110"}, std::nullopt}},
    {"GPSD://localhost", {NetworkKind::Gpsd, {"localhost", "2947"}, std::nullopt}},
};

TEST(ReceiverAddressTest, TakesEveryKindOfAddress) {
    for (const auto& [value, address] : Addresses) {
        SCOPED_TRACE(value);
        EXPECT_EQ(devices::parseReceiverAddress(value, "open COM1"), address);
    }
}

TEST(ReceiverAddressTest, LeavesDevicePathsAlone) {
    for (const char* path : {"/dev/ttyUSB0", "/dev/pts/7", "relative/tty", "tcp:/not-one"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(devices::parseReceiverAddress(path, "open COM1"), std::nullopt);
    }
}

struct Refused {
    const char* value;
    const char* reason;
};

// 0 and 65536 lie just outside the port range. A missing colon is "no port", while a colon with
// nothing after it is a bad port "". After the "@" of a udp value both host and port are required.
const Refused Malformed[] = {
    {"http://plotter:80", "not a path or network address"},
    {"HTTP://plotter:80", "not a path or network address"},
    {"tcp://plotter", "no port"},
    {"tcp://:10110", "no host"},
    {"tcp://plotter:0", "port \"0\" is not a number from 1 to 65535"},
    {"tcp://plotter:65536", "port \"65536\" is not a number from 1 to 65535"},
    {"tcp://plotter:10x", "port \"10x\" is not a number from 1 to 65535"},
    {"tcp://plotter:", "port \"\" is not a number from 1 to 65535"},
    {"tcp://[::1:10110", "\"[\" without \"]\""},
    {"tcp://[::1]10110", "\":PORT\" must follow \"]\""},
    {"tcp://[]:1", "empty IPv6 address in brackets"},
    {"tcp://a/b:1", "bad host \"a/b\""},
    {"udp://", "no port"},
    {"udp://:10110@:1", "no host"},
    {"udp://:10110@host", "no port"},
    {"gpsd://", "no host"},
    {"gpsd://host:99999", "port \"99999\" is not a number from 1 to 65535"},
};

TEST(ReceiverAddressTest, RefusesWhatIsNoAddressWithTheReason) {
    for (const auto& [value, reason] : Malformed) {
        SCOPED_TRACE(value);
        const auto failure =
            testing_support::raisedBy([&] { devices::parseReceiverAddress(value, "open COM2"); });
        EXPECT_EQ(failure.operation, "open COM2");
        // The subject is the whole value as given, not just the part at fault.
        EXPECT_EQ(failure.subject, value);
        EXPECT_EQ(failure.reason, reason);
    }
}

}  // namespace
