// A real receiver's log without its GLL, or without its VTG, as most of
// today's receivers send: the monitor shows the position of RMC and GGA,
// and RMC's course and speed in navigation mode, once the missing sentence
// has stayed away; the first GLL takes the position back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/nmea_logs.h"
#include "support/sample_sentences.h"
#include "support/sleeping_keys.h"

namespace {

namespace sample = testing_support::sample;

namespace keys = console::keys;
using std::chrono::milliseconds;

// The u-blox receiver's position, as its RMC and GGA give it.
const std::string Latitude =
    "  38\xF8"
    "06.6";
const std::string Longitude =
    " 122\xF8"
    "37.6";
const std::string Gll = sample::Gll;
// What the GLL above shows at row 8.
const std::string GllLatitude =
    "  49\xF8"
    "16.45'N   ";

struct StandIn : testing_support::MonitorFixture {
    StandIn() { keySource = &sleeping; }

    // The first `seconds` seconds of the log without the sentences named,
    // and with `extra` at the end of each, each second sent at once, four
    // to a second of real time.
    void sendLogWithout(std::vector<std::string> missing, int seconds,
                        const std::string& extra = "") {
        const auto lines = testing_support::nmeaLogLines("ublox-neo-m9n-nmea.log");
        std::string second;
        int sent = 0;
        for (const auto& line : lines) {
            bool dropped = false;
            for (const auto& type : missing) dropped = dropped || line.substr(3, 3) == type;
            if (!dropped && line.substr(3, 3) == "RMC" && !second.empty()) {
                send(second + extra);
                keys.idleFor(milliseconds(250));
                second.clear();
                if (++sent == seconds) return;
            }
            if (!dropped) second += line + "\r\n";
        }
    }
    void enterIn(bool gpsMode) {
        enterMonitor();
        if (gpsMode) {
            keys.press(keys::F10);
            settleInWait();
        }
    }

    testing_support::SleepingKeys sleeping{keys};
};

TEST_F(StandIn, WithoutGllThePositionOfRmcAndGgaIsShownInBothModes) {
    for (bool gpsMode : {false, true}) {
        SCOPED_TRACE(gpsMode ? "GPS mode" : "navigation mode");
        keys.clear();
        enterIn(gpsMode);
        sendLogWithout({"GLL"}, 20);
        run();
        EXPECT_FALSE(keys.timedOut());
        EXPECT_EQ(textAt(8, 53, static_cast<int>(Latitude.size())), Latitude);
        EXPECT_EQ(textAt(9, 53, static_cast<int>(Longitude.size())), Longitude);
    }
}

TEST_F(StandIn, WithoutVtgRmcGivesTheSpeedInNavigationMode) {
    enterIn(false);
    sendLogWithout({"VTG"}, 20);
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(textAt(12, 47, 8), "     0.0");
}

TEST_F(StandIn, TheFirstGllTakesThePositionBack) {
    enterIn(true);
    sendLogWithout({"GLL"}, 20);
    keys.then([this] { EXPECT_EQ(textAt(8, 53, static_cast<int>(Latitude.size())), Latitude); });
    // A GLL of another position every second from now on.
    sendLogWithout({"GLL"}, 8, Gll + "\r\n");
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(textAt(8, 53, 15), GllLatitude);
}

}  // namespace
