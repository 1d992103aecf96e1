// A COM port that leads to a real gpsd, fed by a receiver on a
// pseudo-terminal: gpsd's sentences reach the reader, its JSON never does.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "device_test_support.h"
#include "loopback.h"
#include "support/pseudo_terminal.h"

extern char** environ;

namespace {

using device_tests::MonitorCom1;
using devices::Direction;

constexpr const char* Sentences =
    "$GPRMC,225314,A,4527.458,S,16709.165,E,000.0,094.5,060601,024.1,E*60\r\n"
    "$GPGGA,225314,4527.458,S,16709.165,E,1,05,2.2,14.6,M,1.1,M,,*5C\r\n";

bool gpsdInstalled() {
    for (const char* dir : {"/usr/sbin/gpsd", "/usr/bin/gpsd", "/usr/local/sbin/gpsd"})
        if (::access(dir, X_OK) == 0) return true;
    return false;
}

struct GpsdTest : testing_support::ConsoleFixture {
    GpsdTest() {
        // Leaves feeder unstarted and gpsd at 0, the two states the destructor checks for.
        if (!gpsdInstalled()) return;
        feeder = std::thread([this] {
            const std::string bytes = Sentences;
            // Repeats the sentences because gpsd and the channel join at an unknown moment; what
            // was sent once could be gone by then.
            while (!stop) {
                if (::write(receiver.master(), bytes.data(), bytes.size()) < 0) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        port = device_tests::freePort(SOCK_STREAM);
        // This string and the next are named so that the pointers in argv stay valid until the
        // spawn.
        const std::string portText = std::to_string(port);
        const std::string socketPath = (dir.path() / "gpsd.sock").string();
        // -N keeps gpsd in the foreground, so the pid from the spawn is the daemon itself and the
        // destructor can signal and reap it.
        const char* argv[] = {"gpsd",
                              "-N",
                              "-n",
                              "-S",
                              portText.c_str(),
                              "-F",
                              socketPath.c_str(),
                              receiver.slavePath().c_str(),
                              nullptr};
        ::posix_spawnp(&gpsd, "gpsd", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    }
    ~GpsdTest() override {
        // Must come before the join, which otherwise waits for a loop that has no reason to end.
        stop = true;
        if (feeder.joinable()) feeder.join();
        // Signalling pid 0 would reach the test's whole process group.
        if (gpsd > 0) {
            ::kill(gpsd, SIGTERM);
            ::waitpid(gpsd, nullptr, 0);
        }
    }

    testing_support::PseudoTerminal receiver;
    // Atomic because the destructor sets it while the feeder thread reads it.
    std::atomic<bool> stop = false;
    std::thread feeder;
    pid_t gpsd = 0;
    int port = 0;
};

TEST_F(GpsdTest, TheMonitorReadsTheSentencesGpsdPassesOn) {
    if (!gpsdInstalled()) GTEST_SKIP() << "gpsd is not installed (scripts/install-deps)";
    ASSERT_GT(gpsd, 0);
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
            // Refusals 0 to 199 each lead to a 50 ms pause; the next one fails the test with the
            // last reason.
            ASSERT_LT(tries, 200) << failure.reason();
            con.pause(std::chrono::milliseconds(50));
        }
    }
    std::string field;
    // The first sentence through may be either of the two, so fields are skipped up to a $GPRMC,
    // 500 at most.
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
