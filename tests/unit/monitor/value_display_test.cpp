// Sentences in through a pseudo-terminal, value areas out: the text, its
// place and its colour on the monitor screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_fixture.h"

namespace {

using console::Colour;
namespace keys = console::keys;
using testing_support::MonitorFixture;

constexpr Colour Value{0, 15};
constexpr Colour Normal{14, 9};

// Expected texts write the degree sign as '@'.
std::string cp437(std::string text) {
    for (char& c : text)
        if (c == '@') c = '\xF8';
    return text;
}

struct Cell {
    int row;
    int column;
    const char* text;
    Colour colour = Value;
};

struct Case {
    const char* name;
    bool gpsMode;
    std::vector<const char*> sentences;
    std::vector<Cell> cells;
};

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
    void expectCells(const std::vector<Cell>& cells) {
        for (const Cell& cell : cells) {
            const std::string text = cp437(cell.text);
            SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
            EXPECT_EQ(textAt(cell.row, cell.column, static_cast<int>(text.size())), text);
            for (int i = 0; i < static_cast<int>(text.size()); ++i)
                EXPECT_EQ(colourAt(cell.row, cell.column + i), cell.colour) << "offset " << i;
        }
    }
};

const std::string Blanks21(21, ' ');

TEST_F(MonitorValues, EachSentenceInItsArea) {
    const Case cases[] = {
        {"BWC from a Loran-C talker",
         false,
         {"$LCBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C"},
         {{17, 47, " 123.4@Tr  125.6@ LC "}, {18, 47, "      1.23 NM       "}, {8, 29, " 007 "}}},
        {"BWC from a GPS talker names none",
         false,
         {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,00712,A*2C"},
         {{17, 47, " 123.4@Tr  125.6@Mag "}, {8, 29, " 007 "}}},
        {"BWR from an integrated instrument",
         false,
         {"$IIBWR,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C"},
         {{14, 47, " 051.9@Tr  031.6@ II "}, {15, 47, "      001.3 NM      "}, {8, 29, " 004 "}}},
        {"VTG with a three-character course",
         false,
         {"$GPVTG,123,T,034,M,005.5,N,010.2,K*48"},
         {{11, 47, " 123@Tr  034@Mag     "}, {12, 47, "     005.5  Kts      "}}},
        {"VTG with a longer course stays inside its area",
         false,
         {"$GPVTG,123.4,T,100.0,M,5.5,N,010.2,K*48"},
         {{11, 47, " 123.4@Tr  100.0@Mag "}, {12, 47, "     5.5  Kts      "}}},
        {"RMC: course, speed and variation",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,w*6A"},
         {{11, 47, "     084.4@ True     "},
          {12, 47, "     022.4  Kts      "},
          {17, 50, "03.1@W  "}}},
        {"RMC with a three-character course",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,22,084,230394,3,E*6A"},
         {{11, 47, "     084@ True       "}, {12, 47, "     22  Kts      "}, {17, 50, "3@E  "}}},
        {"GLL of seven and eight characters, checksum on the hemisphere",
         false,
         {"$GPGLL,4916.45,N,12311.12,W*71"},
         {{8, 53, "  49@16.45'N   "}, {9, 53, " 123@11.12'W   "}}},
        {"GLL of eight and nine characters",
         true,
         {"$GPGLL,4916.452,S,12311.123,E*71"},
         {{8, 53, "  49@16.452'S  "}, {9, 53, " 123@11.123'E  "}}},
        {"GLL with four decimals keeps the tens of minutes",
         false,
         {"$GNGLL,5251.0093,N,01311.1234,E,083512.00,A,A*7B"},
         {{8, 53, "  52@51.0093'N "}, {9, 53, " 013@11.1234'E "}}},
        {"GLL with short fields",
         false,
         {"$GPGLL,4,,,"},
         {{8, 53, "  4@'          "}, {9, 53, "               "}}},
        {"GGA differential with 07 satellites",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPGGA,123519,4807.038,N,01131.000,E,2,07,0.9,545.4,M,46.9,M,,*47"},
         {{17, 58, "//  DGPS  "}, {18, 58, "//  07    "}}},
        {"GGA GPS fix shows its satellites too",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"},
         {{17, 58, "//  GPS   "}, {18, 58, "//  08    "}}},
        {"GGA in dead reckoning says so",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPGGA,123519,4807.038,N,01131.000,E,6,09,0.9,545.4,M,46.9,M,,*47"},
         {{17, 58, "//  DR    "}, {18, 58, "//  09    "}}},
        {"GSV",
         true,
         {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74"},
         {{18, 54, "11  "}}},
        {"GSA in the box at the top",
         true,
         {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39"},
         {{2, 9, "2.5 ", Normal}, {3, 9, "1.3 ", Normal}}},
        {"GSA values stay inside the box",
         true,
         {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,123456789,1.3,2.1*39"},
         {{2, 9, "123456", Normal}, {2, 15, "\xBA", Normal}, {2, 21, "To log", Normal}}},
        {"RMB with a destination",
         true,
         {"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20"},
         {{8, 29, " 004 "},
          {14, 48, "052.5@Tr  "},
          {14, 59, "001.3 NM "},
          {15, 53, "000.5 Kts      "}}},
        {"RMB without closing velocity",
         true,
         {"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,,V*20"},
         {{15, 47, "                     "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runCase(c.gpsMode, c.sentences);
        expectCells(c.cells);
    }
}

TEST_F(MonitorValues, AValueRunningIntoTheGreyBandIsCutThere) {
    runCase(false, {"$GPVTG,1234567890123456789,T,034,M,005.5,N,010.2,K*48"});
    EXPECT_EQ(textAt(11, 47, 21), cp437(" 1234567890123456789@"));
    for (int row = 8; row <= 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(screen().byteAt(row, 68), 0);
        EXPECT_EQ(screen().byteAt(row, 70), 0xDD);
        EXPECT_EQ(screen().byteAt(row, 72), 0xDB);
        EXPECT_EQ(textAt(row, 77, 4), "    ");
    }
}

TEST_F(MonitorValues, AnEmptyBearingBlanksItsAreasAndTheNameBand) {
    // The GLL between keeps the second BWC on a read where it is tested.
    runCase(false, {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C",
                    "$GPGLL,4916.45,N,12311.12,W*71",
                    "$GPBWC,225444,4917.24,N,12309.57,W,,T,,M,,N,007,A*2C"});
    expectCells({{17, 47, Blanks21.c_str()},
                 {18, 47, Blanks21.c_str()},
                 {8, 29, "    "},
                 {9, 14, "                    "}});
    for (int row = 20; row <= 22; ++row)
        expectCells({{row, 20, std::string(45, ' ').c_str(), Normal}});
    EXPECT_EQ(session().state.bearingMissing, 1);
    EXPECT_EQ(session().state.bwcCount, 2);
}

TEST_F(MonitorValues, AreasWithoutUpdatesGoBlankAndComeBack) {
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    const char* vtg = "$GPVTG,123,T,034,M,005.5,N,010.2,K*48";
    std::vector<const char*> stream{gll};
    for (int i = 0; i < 7; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));
    EXPECT_EQ(session().state.areaMask, 6);

    for (int i = 0; i < 8; ++i) stream.push_back(vtg);
    runCase(false, stream);
    expectCells({{8, 53, "               "}, {9, 53, "               "}});
    EXPECT_EQ(textAt(11, 47, 21), cp437(" 123@Tr  034@Mag     "));

    stream.push_back(gll);
    runCase(false, stream);
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));
}

TEST_F(MonitorValues, TheDrMarkerFollowsTheCrossTrackStatus) {
    const char* bwr = "$GPBWR,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C";
    const char* invalid = "$GPXTE,V,V,,,N*6F";
    const char* valid = "$IIXTE,A,A,0.25,L,N*6F";
    const char* vtg = "$GPVTG,123,T,034,M,005.5,N,010.2,K*48";
    std::vector<const char*> stream{bwr, invalid, invalid};
    for (int i = 0; i < 7; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(session().state.invalidStatusCount, 2);
    expectCells({{7, 66, " DR "}, {7, 70, "\xDD", Colour{0, 9}}});

    stream.push_back(valid);
    for (int i = 0; i < 8; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(session().values.xteMagnitude, "0.25");
    expectCells({{7, 66, "      ", Normal}});
}

TEST_F(MonitorValues, RmbWithoutDestinationTwiceBlanksTheWaypointAndABackDestinationRedraws) {
    const char* with = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";
    const char* without = "$GPRMB,V,,,,,,,,,,,,A,S*0E";
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    runCase(true, {with, without, gll, without});
    EXPECT_EQ(session().state.emptyDestinationCount, 2);
    expectCells({{8, 29, "     "},
                 {14, 47, Blanks21.c_str()},
                 {15, 47, Blanks21.c_str()},
                 {21, 19, std::string(50, ' ').c_str(), Normal}});

    runCase(true, {with, without, gll, without, with});
    // A fresh screen: nothing shown, the activity bar on its ground again.
    EXPECT_EQ(session().state.emptyDestinationCount, 0);
    EXPECT_EQ(textAt(5, 37, 29), std::string(29, '\xFE'));
    EXPECT_EQ(textAt(8, 53, 15), "               ");
}

TEST_F(MonitorValues, NoFixShowsNoneAfterEveryFieldUntilAFixComes) {
    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
    sentence("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A");
    sentence("$GPGGA,123520,4807.038,N,01131.000,E,0,00,0.9,545.4,M,46.9,M,,*47");
    // The redraw has emptied the log values; the next fields find no fix.
    sentence("$GPGLL,4916.45,N,12311.12,W*71");
    keys.until([this] { return textAt(17, 58, 10) == "//  None  "; });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(session().log.logSpeed, "");
    EXPECT_EQ(session().log.logFixType, "0");
    EXPECT_EQ(textAt(11, 47, 21), Blanks21);

    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
    sentence("$GPGGA,123520,4807.038,N,01131.000,E,0,00,0.9,545.4,M,46.9,M,,*47");
    sentence("$GPGLL,4916.45,N,12311.12,W*71");
    sentence("$GPGGA,123521,4807.038,N,01131.000,E,1,05,0.9,545.4,M,46.9,M,,*47");
    keys.then([this] {
        // The wait has ended on quality 1, read as any GGA; the pass end
        // after a redraw finds no area refreshed and blanks them all.
        EXPECT_EQ(session().values.fixQuality, "1");
        EXPECT_EQ(session().values.satellitesInUse, "05");
        expectCells({{17, 47, Blanks21.c_str()}, {18, 47, Blanks21.c_str()}});
    });
    sentence("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A");
    sentence("$GPGGA,123522,4807.038,N,01131.000,E,2,06,0.9,545.4,M,46.9,M,,*47");
    run();
    EXPECT_FALSE(keys.timedOut());
    expectCells({{17, 58, "//  DGPS  "}, {18, 58, "//  06    "}});
}

TEST_F(MonitorValues, TheNameOfTheDestinationComesFromTheLibrary) {
    writeLibrary(500, [](int i) { return i == 12 ? "HARBOR" : "SPOT " + std::to_string(i); });
    runCase(false, {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C"});
    expectCells({{9, 14, " HARBOR             "}});
    EXPECT_EQ(session().log.waypointName, "HARBOR");
    EXPECT_EQ(session().lastRecordNumber, "012");

    runCase(false, {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,999,A*2C"});
    expectCells({{9, 14, "                    "}});
    EXPECT_EQ(session().log.waypointName, "");
    EXPECT_EQ(session().state.lookupFailures, 1);
}

TEST_F(MonitorValues, AfterARedrawTheEmptyKeyIsSearchedFourTimesInAFullLibrary) {
    writeLibrary(500, [](int i) { return i == 12 ? "HARBOR" : ""; });
    const char* bwc = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C";
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    struct Step {
        int gllPasses;
        int failures;
        const char* lastRecord;
    };
    // The redraw's own pass end is the first lookup.
    for (const Step& step :
         {Step{0, 1, "500"}, Step{2, 3, "500"}, Step{3, 4, ""}, Step{4, 4, ""}}) {
        SCOPED_TRACE(step.gllPasses);
        keys.clear();
        enterMonitor();
        sentence(bwc);
        keys.press(keys::F10);
        settleInWait();
        for (int i = 0; i < step.gllPasses; ++i) sentence(gll);
        run();
        EXPECT_EQ(session().state.lookupFailures, step.failures);
        EXPECT_EQ(session().lastRecordNumber, step.lastRecord);
    }
}

TEST_F(MonitorValues, ASmallOrMissingLibraryNeverGivesUp) {
    writeLibrary(20, [](int) { return "X"; });
    const char* bwc = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,777,A*2C";
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    runCase(false, {bwc, gll, gll, gll, gll, gll});
    EXPECT_EQ(session().state.lookupFailures, 0);
    EXPECT_EQ(session().lastRecordNumber, "020");
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));

    std::filesystem::remove(dir / "gpswpt.dat");
    runCase(false, {bwc, gll});
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));
    EXPECT_EQ(textAt(17, 47, 21), cp437(" 123.4@Tr  125.6@Mag "));
}

}  // namespace
