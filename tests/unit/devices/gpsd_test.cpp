// A COM port that leads to a real gpsd, fed by a receiver on a
// pseudo-terminal: gpsd's sentences reach the reader, its JSON never does.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>
#include <string>

#include "device_test_support.h"
#include "loopback.h"
#include "support/gpsd_process.h"

namespace {

using device_tests::MonitorCom1;
using devices::Direction;

constexpr const char* Sentences =
    "$GPRMC,225314,A,4527.458,S,16709.165,E,000.0,094.5,060601,024.1,E*60\r\n"
    "$GPGGA,225314,4527.458,S,16709.165,E,1,05,2.2,14.6,M,1.1,M,,*5C\r\n";

using testing_support::GpsdProcess;

struct GpsdTest : testing_support::ConsoleFixture {
    GpsdTest() {
        if (!GpsdProcess::installed()) return;
        port = device_tests::freePort(SOCK_STREAM);
        gpsd.emplace(port, (dir.path() / "gpsd.sock").string(), receiver.slavePath());
    }

    testing_support::FeedingReceiver receiver{Sentences};
    int port = 0;
    std::optional<GpsdProcess> gpsd;
};

TEST_F(GpsdTest, TheMonitorReadsTheSentencesGpsdPassesOn) {
    if (!GpsdProcess::installed()) GTEST_SKIP() << "gpsd is not installed (scripts/install-deps)";
    ASSERT_TRUE(gpsd->started());
    map.com1 = "gpsd://127.0.0.1:" + std::to_string(port);
    devices::Channels channels(con, map);
    // The keys are the test's: a wait only turns.
    channels.setReadWaitHook([] {});
    // gpsd takes a moment to listen: until it does, the open is refused.
    for (int tries = 0;; ++tries) {
        try {
            channels.openChannel(1, MonitorCom1, Direction::Input);
            break;
        } catch (const console::Failure& failure) {
            ASSERT_LT(tries, 200) << failure.reason();
            con.pause(std::chrono::milliseconds(50));
        }
    }
    std::string field;
    for (int fields = 0; fields < 500 && field != "$GPRMC"; ++fields) {
        field = channels.readField(1);
        ASSERT_TRUE(field.empty() || field.front() != '{') << "gpsd's JSON reached the reader";
    }
    ASSERT_EQ(field, "$GPRMC");
    EXPECT_EQ(channels.readField(1), "225314");
    EXPECT_EQ(channels.readField(1), "A");
    EXPECT_EQ(channels.readField(1), "4527.458");
    channels.closeChannel(1);
}

}  // namespace
