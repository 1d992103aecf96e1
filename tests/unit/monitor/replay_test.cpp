// Recorded receiver logs replayed through both modes: the monitor survives
// them, reopens its port as its rules say, and shows what the log carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/nmea_logs.h"
#include "support/open_counter.h"
#include "support/sleeping_keys.h"

namespace {

namespace keys = console::keys;
using testing_support::MonitorFixture;
using testing_support::OpenCounter;

using testing_support::nmeaLogLines;

struct Replay {
    const char* log;
    const char* latitude;   // the last GLL's, as shown at row 8
    const char* longitude;  // and at row 9
};

constexpr Replay Replays[] = {
    {"GPSmap-76S.log",
     "  38\xF8"
     "54.5087'N ",
     " 077\xF8"
     "26.4523'W "},
    {"ublox-lea-5h.log",
     "  51\xF8"
     "55.55322'N",
     " 004\xF8"
     "34.65748'E"},
    {"gp-320fw-2019-04-06-overflow.log",
     "  48\xF8"
     "08.9979'N ",
     " 011\xF8"
     "35.0800'E "},
};

struct MonitorReplay : MonitorFixture {};

TEST_F(MonitorReplay, LogsThroughBothModes) {
    for (const Replay& replay : Replays) {
        const auto lines = nmeaLogLines(replay.log);
        ASSERT_GT(lines.size(), 100u) << replay.log;
        std::string lastGll;
        for (const auto& line : lines)
            if (line.find("GLL,") != std::string::npos) lastGll = line;
        for (bool gpsMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << replay.log << (gpsMode ? " GPS" : " navigation"));
            OpenCounter opens(com1.slavePath());
            int reopensByRule = 0;
            int lastHeaderReads = 0;
            keys.clear();
            keys.observe([this, &reopensByRule, &lastHeaderReads] {
                // The header rule: a loop head that finds more than 300
                // header reads starts them again from 0.
                if (!program) return;
                const auto& s = session().state;
                if (lastHeaderReads > 300 && s.headerReads < lastHeaderReads) ++reopensByRule;
                lastHeaderReads = s.headerReads;
            });
            enterMonitor();
            if (gpsMode) {
                keys.press(keys::F10);
                settleInWait();
            }
            // Ten lines at a time, as a receiver sends them in a burst.
            for (std::size_t at = 0; at < lines.size(); at += 10) {
                std::string burst;
                for (std::size_t i = at; i < std::min(at + 10, lines.size()); ++i)
                    burst += lines[i] + "\r\n";
                send(burst);
            }
            sentence(lastGll);
            run();
            keys.observe(nullptr);
            EXPECT_FALSE(keys.timedOut());
            EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
            EXPECT_EQ(textAt(8, 53, 15), replay.latitude);
            EXPECT_EQ(textAt(9, 53, 15), replay.longitude);
            EXPECT_EQ(session().monitorMode,
                      gpsMode ? monitor::MonitorMode::Gps : monitor::MonitorMode::Navigation);
            // Every reopen is one of the rules firing; the header rule fires
            // on a log of well over 300 fields.
            EXPECT_GE(reopensByRule, 1);
            EXPECT_GE(opens.opens() - 1, reopensByRule);
        }
    }
}

// A receiver of four constellations (GP, GL, GA, GB), a second of its
// sentences at a time: once every talker has been heard, in view is their
// sum and stays so, and the areas whose sentences come every second never
// blink.
TEST_F(MonitorReplay, FourConstellationsShowWholeAndSteady) {
    // A keyboard that lets the console sleep: a read waiting for the next
    // field wakes at the keys' tick, not after its whole slice.
    testing_support::SleepingKeys sleeping{keys};
    keySource = &sleeping;
    const auto lines = nmeaLogLines("ublox-neo-m9n-nmea.log");
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    const std::string blanks15(15, ' ');
    const std::string blanks21(21, ' ');
    int seconds = 0;
    int inViewOtherThanAll = 0;
    int blankAreas = 0;
    for (std::size_t at = 0; at < lines.size(); at += 23) {
        std::string second;
        for (std::size_t i = at; i < std::min(at + 23, lines.size()); ++i)
            second += lines[i] + "\r\n";
        send(second);
        keys.then([&, this] {
            if (++seconds == 1) return;
            if (textAt(18, 54, 4) != "43  ") ++inViewOtherThanAll;
            if (textAt(8, 53, 15) == blanks15 || textAt(12, 47, 21) == blanks21) ++blankAreas;
        });
    }
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(seconds, static_cast<int>((lines.size() + 22) / 23));
    EXPECT_EQ(inViewOtherThanAll, 0);
    EXPECT_EQ(blankAreas, 0);
}

}  // namespace
