// The monitor on a real gpsd whose device goes away and comes back, and
// which itself goes away and comes back: the position leaves the screen
// while nothing comes, and the monitor shows the next one gpsd passes on.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "../devices/loopback.h"
#include "support/driven_keys.h"
#include "support/gpsd_process.h"
#include "support/program_fixture.h"
#include "support/sleeping_keys.h"

namespace {

using std::chrono::milliseconds;
using testing_support::FeedingReceiver;
using testing_support::GpsdProcess;
namespace keys = console::keys;

// The two sentences differ in latitude, 16.450 against 10.200 minutes, so the screen shows which
// receiver a position came from.
const std::string GllA = "$GPGLL,4916.450,N,12311.120,W,225444,A,A*5C\r\n";
const std::string GllB = "$GPGLL,5010.200,N,00412.300,E,225445,A,A*45\r\n";

struct GpsdLink : testing_support::ProgramFixtureWith<testing_support::DrivenKeys> {
    GpsdLink() {
        keySource = &sleeping;
        if (!GpsdProcess::installed()) return;
        port = device_tests::freePort(SOCK_STREAM);
        map.com1 = "gpsd://127.0.0.1:" + std::to_string(port);
    }
    // The base class holds the program and would destroy it after this class's members; it has to
    // go while sleeping, its key source, still exists.
    ~GpsdLink() override { program.reset(); }

    void startGpsd(const std::string& device) {
        // Replacing an earlier GpsdProcess destroys it first. The port stays the same, so the
        // address in map.com1 holds for the new one.
        gpsd.emplace(port, (dir.path() / "gpsd.sock").string(), device);
        ASSERT_TRUE(gpsd->started());
        ASSERT_TRUE(gpsd->awaitListening());
    }
    // gpsd takes its time to find a device's speed and pass it on.
    void showsLatitude(const std::string& minutes) {
        keys.until([this, minutes] { return textAt(8, 53, 15).find(minutes) != std::string::npos; },
                   milliseconds(20000));
    }
    // The steps queued on keys are played only here, inside run, so a test calls this last.
    void leave() {
        keys.press(keys::Esc).until([this] { return textAt(9, 35, 13) == " Monitor GPS "; });
        run();
        EXPECT_FALSE(keys.timedOut()) << textAt(8, 40, 40) << "\n" << textAt(24, 1, 80);
    }

    testing_support::SleepingKeys sleeping{keys};
    int port = 0;
    std::optional<FeedingReceiver> receiver{std::in_place, GllA};
    // Declared after receiver and so destroyed before it: gpsd ends while its device still exists.
    std::optional<GpsdProcess> gpsd;
};

TEST_F(GpsdLink, ADeviceThatComesBackIsShown) {
    if (!GpsdProcess::installed()) GTEST_SKIP() << "gpsd is not installed (scripts/install-deps)";
    ASSERT_NO_FATAL_FAILURE(startGpsd(receiver->slavePath()));
    std::optional<FeedingReceiver> second;
    keys.press(keys::Enter).press(keys::Enter);
    showsLatitude("16.450'N");
    keys.then([&] { receiver.reset(); });
    // The blank field has to be seen before the second receiver is added, or the test would not
    // show that the old position was cleared.
    keys.until([this] { return textAt(8, 53, 15) == std::string(15, ' '); }, milliseconds(20000));
    keys.then([&] {
        second.emplace(GllB);
        EXPECT_TRUE(gpsd->add(second->slavePath()));
    });
    showsLatitude("10.200'N");
    leave();
}

TEST_F(GpsdLink, AGpsdThatComesBackIsShown) {
    if (!GpsdProcess::installed()) GTEST_SKIP() << "gpsd is not installed (scripts/install-deps)";
    ASSERT_NO_FATAL_FAILURE(startGpsd(receiver->slavePath()));
    keys.press(keys::Enter).press(keys::Enter);
    showsLatitude("16.450'N");
    // gpsd stops before its receiver is replaced, so what the monitor loses is gpsd itself and not
    // just a device behind it.
    keys.then([&] {
        gpsd->stop();
        receiver.emplace(GllB);
    });
    keys.until([this] { return textAt(24, 1, 80).find("; trying again") != std::string::npos; });
    // A failed assertion leaves only this step; the steps queued after it still run.
    keys.then([&] { ASSERT_NO_FATAL_FAILURE(startGpsd(receiver->slavePath())); });
    showsLatitude("10.200'N");
    leave();
}

}  // namespace
