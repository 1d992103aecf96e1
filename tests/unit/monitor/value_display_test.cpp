// Sentences in through a pseudo-terminal, value areas out: what the passes
// of the monitor loop make of the values shown (the areas that stop and
// blank, the redraws, the names from the library) and the way from the
// port to the screen. Each sentence's own show is values_shown_test's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/open_counter.h"
#include "support/sample_sentences.h"

namespace {

namespace sample = testing_support::sample;
using console::Colour;
namespace keys = console::keys;
using monitor::Area;
using testing_support::MonitorFixture;
using testing_support::OpenCounter;
using Kind = monitor::SentenceCounts::Kind;

using testing_support::Cell;
using testing_support::degreeCells;
using testing_support::Normal;
using testing_support::withDegrees;

struct MonitorValues : MonitorFixture {
    void runCase(bool gpsMode, const std::vector<const char*>& sentences) {
        keys.clear();
        enterMonitor();
        if (gpsMode) {
            keys.press(keys::F10);
            settleInWait();
        }
        for (const char* line : sentences) sentence(line);
        run();
        EXPECT_FALSE(keys.timedOut());
    }
    std::string libraryPath() const { return (dir / "gpswpt.dat").string(); }
};

// The full width of a value area, columns 47 to 67. It lives as long as the program, so cells may
// keep its c_str().
const std::string Blanks21(21, ' ');

// Twelve GSVs a second must not push the position and the course out of
// the window of eight updates that keeps their areas on screen.
TEST_F(MonitorValues, OnlyTheFirstMessageOfAGsvSetIsAnUpdate) {
    // The three messages of one set, numbered 1 to 3 in their second field.
    runCase(true, {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74",
                   "$GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00*74",
                   "$GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,00*4D"});
    // The activity bar begins at column 37. Its first place is marked and the second still holds
    // the ground character 0xFE, so three messages have moved it by one step.
    EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE");
}

TEST_F(MonitorValues, AValueRunningIntoTheGreyBandIsCutThere) {
    runCase(false, {"$GPVTG,1234567890123456789,T,034,M,005.5,N,010.2,K*48"});
    EXPECT_EQ(textAt(11, 47, 21), withDegrees(" 1234567890123456789@"));
    for (int row = 8; row <= 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(screen().byteAt(row, 68), 0);
        EXPECT_EQ(screen().byteAt(row, 70), 0xDD);
        EXPECT_EQ(screen().byteAt(row, 72), 0xDB);
        EXPECT_EQ(textAt(row, 77, 4), "    ");
    }
}

TEST_F(MonitorValues, AreasWithoutUpdatesGoBlankAndComeBack) {
    const char* gll = sample::Gll;
    const char* vtg = sample::Vtg;
    std::vector<const char*> stream{gll};
    for (int i = 0; i < 7; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(textAt(8, 53, 15), withDegrees("  49@16.45'N   "));
    const auto& found = session().state.areas.lastChecked();
    EXPECT_TRUE(found.has(Area::Position));
    EXPECT_TRUE(found.has(Area::Course));
    EXPECT_FALSE(found.has(Area::Waypoint));
    EXPECT_FALSE(found.has(Area::Lower));

    for (int i = 0; i < 8; ++i) stream.push_back(vtg);
    runCase(false, stream);
    expectCells(degreeCells({{8, 53, "               "}, {9, 53, "               "}}));
    EXPECT_EQ(textAt(11, 47, 21), withDegrees(" 123@Tr  034@Mag     "));

    stream.push_back(gll);
    runCase(false, stream);
    EXPECT_EQ(textAt(8, 53, 15), withDegrees("  49@16.45'N   "));
}

TEST_F(MonitorValues, TheDrMarkerFollowsTheCrossTrackStatus) {
    const char* bwr = sample::Bwr;
    const char* invalid = "$GPXTE,V,V,,,N*6F";
    const char* valid = sample::Xte;
    const char* vtg = sample::Vtg;
    std::vector<const char*> stream{bwr, invalid, invalid};
    for (int i = 0; i < 7; ++i) stream.push_back(vtg);
    // Two invalid statuses in a row at the area check.
    runCase(false, stream);
    expectCells(degreeCells({{7, 66, " DR "}, {7, 70, "\xDD", Colour{0, 9}}}));

    stream.push_back(valid);
    for (int i = 0; i < 8; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(session().values.xteMagnitude, "0.25");
    expectCells(degreeCells({{7, 66, "      ", Normal}}));
}

TEST_F(MonitorValues, RmbWithoutDestinationTwiceBlanksTheWaypointAndABackDestinationRedraws) {
    const char* with = sample::Rmb;
    const char* without = "$GPRMB,V,,,,,,,,,,,,A,S*0E";
    const char* gll = sample::Gll;
    // Only the second RMB without destination blanks.
    runCase(true, {with, without, gll});
    EXPECT_EQ(textAt(8, 29, 5), " 004 ");
    runCase(true, {with, without, gll, without});
    expectCells(degreeCells({{8, 29, "     "},
                             {14, 47, Blanks21},
                             {15, 47, Blanks21},
                             {21, 19, std::string(50, ' '), Normal}}));

    runCase(true, {with, without, gll, without, with});
    // A fresh screen: nothing shown, the activity bar on its ground again.
    EXPECT_EQ(textAt(5, 37, 29), std::string(29, '\xFE'));
    EXPECT_EQ(textAt(8, 53, 15), "               ");

    // The count starts again: one RMB without destination blanks nothing.
    runCase(true, {with, without, gll, without, with, with, without});
    EXPECT_EQ(textAt(8, 29, 5), " 004 ");
    EXPECT_EQ(textAt(14, 59, 6), "001.3 ");
}

// A receiver that stops navigating: no steering bar without a route, and
// the bar is back with the route.
TEST_F(MonitorValues, TheSteeringBarGoesWithTheRouteAndComesBackWithIt) {
    const char* with = sample::Rmb;
    const char* without = "$GPRMB,V,,,,,,,,,,,,A*0E";
    runCase(true, {with, with, without, without});
    for (int row = 20; row <= 22; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(textAt(row, 19, 49), std::string(49, ' '));
    }
    runCase(true, {with, with, without, without, with, with});
    EXPECT_EQ(textAt(20, 43, 13), std::string(13, '\xDD'));
    EXPECT_EQ(screen().byteAt(21, 42), 0xC5);
}

// BWR and BWC stop: the waypoint ID cell and the name band go blank
// together, and both come back with the next BWR.
TEST_F(MonitorValues, TheNameGoesWithItsWaypointIdAndComesBackWithIt) {
    writeLibrary(10, [](int i) { return i == 4 ? "HARBOR" : "SPOT"; });
    const char* bwr = sample::Bwr;
    const char* vtg = sample::Vtg;
    std::vector<const char*> stream{bwr};
    for (int i = 0; i < 15; ++i) stream.push_back(vtg);
    runCase(false, stream);
    expectCells(degreeCells({{8, 29, "     "}, {9, 14, "                    "}}));

    stream.push_back(bwr);
    runCase(false, stream);
    expectCells(degreeCells({{8, 29, " 004 "}, {9, 14, " HARBOR             "}}));
}

TEST_F(MonitorValues, NoFixShowsNoneAfterEveryFieldUntilAFixComes) {
    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence(sample::Gga);
    sentence(sample::Rmc);
    sentence("$GPGGA,123520,4807.038,N,01131.000,E,0,00,0.9,545.4,M,46.9,M,,*47");
    // The redraw has emptied the log values; the next fields find no fix.
    sentence(sample::Gll);
    keys.until([this] { return textAt(17, 58, 10) == "//  None  "; });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(session().log.speed, "");
    EXPECT_EQ(session().log.fixType, "0");
    EXPECT_EQ(textAt(11, 47, 21), Blanks21);

    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence(sample::Gga);
    sentence("$GPGGA,123520,4807.038,N,01131.000,E,0,00,0.9,545.4,M,46.9,M,,*47");
    sentence(sample::Gll);
    sentence("$GPGGA,123521,4807.038,N,01131.000,E,1,05,0.9,545.4,M,46.9,M,,*47");
    keys.then([this] {
        // The wait has ended on quality 1, read as any GGA; the pass end
        // after a redraw finds no area refreshed and blanks them all.
        EXPECT_EQ(session().values.fixQuality, "1");
        EXPECT_EQ(session().values.satellitesInUse, "05");
        expectCells(degreeCells({{17, 47, Blanks21}, {18, 47, Blanks21}}));
    });
    sentence(sample::Rmc);
    sentence("$GPGGA,123522,4807.038,N,01131.000,E,2,06,0.9,545.4,M,46.9,M,,*47");
    run();
    EXPECT_FALSE(keys.timedOut());
    expectCells(degreeCells({{17, 58, "//  DGPS  "}, {18, 58, "//  06    "}}));
}

TEST_F(MonitorValues, TheNameOfTheDestinationComesFromTheLibrary) {
    writeLibrary(library::WaypointTable::Size,
                 [](int i) { return i == 12 ? "HARBOR" : "SPOT " + std::to_string(i); });
    runCase(false, {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C"});
    expectCells(degreeCells({{9, 14, " HARBOR             "}}));
    EXPECT_EQ(session().log.waypointName, "HARBOR");
    EXPECT_EQ(session().lastRecordNumber, "012");

    const char* notThere = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,999,A*2C";
    runCase(false, {notThere});
    expectCells(degreeCells({{9, 14, "                    "}}));
    EXPECT_EQ(session().log.waypointName, "");

    // That scan was the first failure of four: three more passes read the
    // library again, later ones do not.
    const char* gll = sample::Gll;
    OpenCounter libraryOpens(libraryPath());
    runCase(false, {notThere, gll, gll, gll, gll, gll});
    EXPECT_EQ(libraryOpens.opens(), 4);
}

// A chart plotter names its destination: no record has the name, and the
// band shows it as it came, cut to the band; the ID cell its first three.
TEST_F(MonitorValues, ADestinationThatIsANameShowsAsItCame) {
    writeLibrary(library::WaypointTable::Size, [](int i) { return "SPOT " + std::to_string(i); });
    runCase(true, {"$GPRMB,A,0.12,L,NEEDLS,BRIDGE BUOY OF THE SOLENT,5038.000,N,00138.000,W,"
                   "001.8,041.1,006.7,V*00"});
    expectCells(degreeCells({{8, 29, " BRI "}, {9, 14, " BRIDGE BUOY OF THE "}}));
    EXPECT_EQ(session().log.waypointName, "");
}

TEST_F(MonitorValues, AfterARedrawTheEmptyKeyIsSearchedFourTimesInAFullLibrary) {
    writeLibrary(library::WaypointTable::Size, [](int i) { return i == 12 ? "HARBOR" : ""; });
    const char* bwc = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C";
    const char* gll = sample::Gll;
    struct Step {
        int gllPasses;
        int failures;
        const char* lastRecord;
    };
    // The redraw's own pass end is the first lookup. Each failure is a read
    // of the whole library after the one that found 012.
    for (const Step& step :
         {Step{0, 1, "500"}, Step{2, 3, "500"}, Step{3, 4, ""}, Step{4, 4, ""}}) {
        SCOPED_TRACE(step.gllPasses);
        OpenCounter libraryOpens(libraryPath());
        keys.clear();
        enterMonitor();
        sentence(bwc);
        keys.press(keys::F10);
        settleInWait();
        for (int i = 0; i < step.gllPasses; ++i) sentence(gll);
        run();
        EXPECT_EQ(libraryOpens.opens(), 1 + step.failures);
        EXPECT_EQ(session().lastRecordNumber, step.lastRecord);
    }
}

TEST_F(MonitorValues, ASmallOrMissingLibraryNeverGivesUp) {
    writeLibrary(20, [](int) { return "X"; });
    const char* bwc = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,777,A*2C";
    const char* gll = sample::Gll;
    // No scan counts as a failure: every pass reads the library again.
    OpenCounter libraryOpens(libraryPath());
    runCase(false, {bwc, gll, gll, gll, gll, gll});
    EXPECT_EQ(libraryOpens.opens(), 6);
    EXPECT_EQ(session().lastRecordNumber, "020");
    EXPECT_EQ(textAt(8, 53, 15), withDegrees("  49@16.45'N   "));

    std::filesystem::remove(dir / "gpswpt.dat");
    runCase(false, {bwc, gll});
    EXPECT_EQ(textAt(8, 53, 15), withDegrees("  49@16.45'N   "));
    EXPECT_EQ(textAt(17, 47, 21), withDegrees(" 123.4@Tr  125.6@Mag "));
}

}  // namespace
