// The voyage through terno's own monitor, its port reopens and all: every
// second brings both bearings, the position, the course and the
// destination's name from the library.
#include <gtest/gtest.h>

#include <string>

#include "support/monitor_fixture.h"
#include "tools/sim/sample_library.h"
#include "tools/sim/voyage.h"

namespace {

namespace keys = console::keys;

struct SimMonitor : testing_support::MonitorFixture {
    SimMonitor() { dir.write("GPSWPT.DAT", sim::sampleLibraryText()); }

    // One burst a second; after each, `look` notes what the screen shows.
    void sail(int seconds, const std::function<void()>& look) {
        for (int second = 0; second < seconds; ++second) {
            std::string bytes;
            for (const std::string& line : voyage.tick()) bytes += line + "\r\n";
            send(bytes);
            keys.then(look);
        }
    }

    // Bound for the Nab Tower, waypoint 013 of the sample library.
    sim::Voyage voyage{{{"013", "NAB TOWER", {50 + 40 / 60.0, -(57.1 / 60)}}}, 1797940800};
};

// "1" for a second whose screen showed it, "0" for one that did not.
void note(std::string& seconds, bool shown) {
    seconds += shown ? '1' : '0';
}

TEST_F(SimMonitor, NavigationModeShowsEverySecond) {
    enterMonitor();
    std::string bwc, bwr, position;
    sail(20, [&] {
        note(bwc, textAt(17, 53, 3) == "\xF8Tr");
        note(bwr, textAt(14, 53, 3) == "\xF8Tr");
        note(position, textAt(8, 53, 5) == "  50\xF8");
    });
    run();
    // The reader finds its phase for BWC within a second and keeps it
    // across the reopens.
    EXPECT_EQ(bwc.substr(2), std::string(18, '1')) << bwc;
    EXPECT_EQ(bwr, std::string(20, '1'));
    EXPECT_EQ(position, std::string(20, '1'));
    EXPECT_EQ(textAt(8, 29, 5), " 013 ");
    EXPECT_EQ(textAt(9, 15, 9), "NAB TOWER");
    EXPECT_EQ(textAt(11, 53, 3), "\xF8Tr");
}

TEST_F(SimMonitor, GpsModeShowsEverySecond) {
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    std::string range;
    sail(10, [&] { note(range, textAt(14, 53, 3) == "\xF8Tr"); });
    run();
    EXPECT_EQ(range, std::string(10, '1'));
    EXPECT_EQ(textAt(9, 15, 9), "NAB TOWER");
    EXPECT_EQ(textAt(17, 58, 7), "//  GPS");
    EXPECT_EQ(textAt(18, 54, 2), "11");
    EXPECT_EQ(textAt(11, 57, 6), "\xF8 True");
}

}  // namespace
