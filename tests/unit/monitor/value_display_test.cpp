// Sentences in through a pseudo-terminal, value areas out: the text, its
// place and its colour on the monitor screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/open_counter.h"

namespace {

using console::Colour;
namespace keys = console::keys;
using monitor::Area;
using testing_support::MonitorFixture;
using testing_support::OpenCounter;
using Kind = monitor::SentenceCounts::Kind;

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
    std::string libraryPath() const { return (dir / "gpswpt.dat").string(); }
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

// Each field is written over its whole width: after a long value, a short
// or empty one leaves no character of it, and an empty one takes its unit.
TEST_F(MonitorValues, AShorterValueLeavesNothingOfALongerOne) {
    const std::string blanks15(15, ' ');
    const Case cases[] = {
        {"a GLL without a fix after one with",
         false,
         {"$GPGLL,4916.45,N,12311.12,W*71", "$GPGLL,,,,,120000,V,N*7A"},
         {{8, 53, blanks15.c_str()}, {9, 53, blanks15.c_str()}}},
        {"a VTG with empty courses after full ones",
         false,
         {"$GPVTG,123.4,T,125.6,M,005.5,N,010.2,K*48", "$GPVTG,,T,,M,5.5,N,,K*48"},
         {{11, 47, Blanks21.c_str()}, {12, 47, "     5.5  Kts        "}}},
        {"an empty speed takes its unit",
         false,
         {"$GPVTG,123.4,T,125.6,M,005.5,N,010.2,K*48", "$GPVTG,123.4,T,125.6,M,,N,,K*48"},
         {{12, 47, Blanks21.c_str()}}},
        {"a BWR bearing of 5 after 123.4",
         false,
         {"$GPBWR,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C",
          "$GPBWR,225444,4917.24,N,12309.57,W,5,T,6,M,1.2,N,007,A*2C"},
         {{14, 47, " 5@Tr  6@Mag         "}, {15, 47, "      1.2 NM         "}}},
        {"a BWC without magnetic bearing and distance",
         false,
         {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C",
          "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,,M,,N,007,A*2C"},
         {{17, 47, " 123.4@Tr            "}, {18, 47, Blanks21.c_str()}}},
        {"a destination 7 after WP7",
         false,
         {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,WP7,A*2C",
          "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,7,A*2C"},
         {{8, 29, " 7   "}}},
        {"an RMC course, speed and variation after longer ones",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPRMC,123519,A,4807.038,N,01131.000,E,2,84,230394,3,W*6A"},
         {{11, 47, "     84@ True        "},
          {12, 47, "     2  Kts          "},
          {17, 50, "3@W     "}}},
        {"an RMC without variation",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,,230394,,*6A"},
         {{11, 47, Blanks21.c_str()}, {17, 50, "        "}}},
        {"seven satellites in view after twelve",
         true,
         {"$GPGSV,3,1,12,03,03,111,00*74", "$GPGSV,3,1,7,03,03,111,00*74"},
         {{18, 54, "7   "}}},
        {"a cold start's GSV shows its count without the checksum",
         true,
         {"$GPGSV,3,1,12,03,03,111,00*74", "$GPGSV,1,1,00*79"},
         {{18, 54, "00  "}}},
        {"fewer satellites in use",
         true,
         {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          "$GPGGA,123519,4807.038,N,01131.000,E,1,12,0.9,545.4,M,46.9,M,,*47",
          "$GPGGA,123519,4807.038,N,01131.000,E,1,8,0.9,545.4,M,46.9,M,,*47"},
         {{18, 58, "//  8     "}}},
        {"an RMB bearing and range after longer ones",
         true,
         {"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
          "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,1.2,5,0.5,V*20"},
         {{14, 48, "5@Tr       "}, {14, 59, "1.2 NM   "}, {15, 53, "0.5 Kts        "}}},
        {"an RMB without bearing and range",
         true,
         {"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
          "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,,,0.5,V*20"},
         {{14, 48, "           "}, {14, 59, "         "}}},
        {"a shorter PDOP and HDOP",
         true,
         {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,12.5,11.3,2.1*39",
          "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2,1,2.1*39"},
         {{2, 9, "2     ", Normal}, {3, 9, "1     ", Normal}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runCase(c.gpsMode, c.sentences);
        expectCells(c.cells);
    }
}

TEST_F(MonitorValues, EachFixQualityHasItsWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"3", "//  PPS   "}, {"4", "//  RTK   "}, {"5", "//  FRTK  "}, {"6", "//  DR    "},
        {"7", "//  Man   "}, {"8", "//  Sim   "}, {"9", "//        "}, {"", "//        "}};
    for (const auto& [quality, shown] : cases) {
        SCOPED_TRACE(quality);
        // After a plain fix: no word is left over from the one before. The
        // RMC keeps the lower area from blanking.
        runCase(true, {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
                       "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
                       (std::string("$GPGGA,123519,4807.038,N,01131.000,E,") + quality +
                        ",08,0.9,545.4,M,46.9,M,,*47")
                           .c_str()});
        expectCells({{17, 58, shown}});
    }
}

TEST_F(MonitorValues, SatellitesInViewOverEveryConstellation) {
    const Case cases[] = {
        {"one talker shows its count as it came",
         true,
         {"$GPGSV,2,1,07,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75",
          "$GPGSV,2,2,07,15,40,083,46,16,17,308,41,17,07,344,39*75"},
         {{18, 54, "07  "}}},
        {"four talkers add up",
         true,
         {"$GPGSV,4,4,16,29,46,133,43,44,45,171,45,46,45,191,43,51,43,156,43,1*60",
          "$GLGSV,3,1,10,66,09,027,,67,56,054,40,68,55,168,44,69,08,194,21,1*79",
          "$GAGSV,3,3,10,30,14,215,16,36,08,098,,7*79",
          "$GBGSV,2,1,07,04,01,262,,07,03,328,,27,78,059,44,28,29,115,34,1*79"},
         {{18, 54, "43  "}}},
        {"a talker with a set per signal counts once, with its largest",
         true,
         {"$GPGSV,3,1,12,05,01,047,,10,29,224,,13,22,062,23,15,40,094,,1*65",
          "$GPGSV,3,1,09,05,01,047,,10,29,224,,13,22,062,23,15,40,094,,8*65",
          "$GLGSV,2,1,07,66,09,027,,67,56,054,40,68,55,168,44,69,08,194,21,1*79"},
         {{18, 54, "19  "}}},
        {"each talker's latest count",
         true,
         {"$GPGSV,3,1,12,05,01,047,,10,29,224,,13,22,062,23,15,40,094,*65",
          "$GLGSV,2,1,07,66,09,027,,67,56,054,40,68,55,168,44,69,08,194,21*79",
          "$GPGSV,3,1,10,05,01,047,,10,29,224,,13,22,062,23,15,40,094,*65"},
         {{18, 54, "17  "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runCase(c.gpsMode, c.sentences);
        expectCells(c.cells);
        EXPECT_EQ(session().log.satellitesInView, textAt(18, 54, 2));
    }
}

// Twelve GSVs a second must not push the position and the course out of
// the window of eight updates that keeps their areas on screen.
TEST_F(MonitorValues, OnlyTheFirstMessageOfAGsvSetIsAnUpdate) {
    runCase(true, {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74",
                   "$GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00*74",
                   "$GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,00*4D"});
    EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE");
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
    std::vector<const char*> stream{
        "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C",
        "$GPGLL,4916.45,N,12311.12,W*71", "$GPBWC,225444,4917.24,N,12309.57,W,,T,,M,,N,007,A*2C"};
    runCase(false, stream);
    expectCells({{17, 47, Blanks21.c_str()},
                 {18, 47, Blanks21.c_str()},
                 {8, 29, "    "},
                 {9, 14, "                    "}});
    for (int row = 20; row <= 22; ++row)
        expectCells({{row, 20, std::string(45, ' ').c_str(), Normal}});
    EXPECT_EQ(session().state.counts.shown(Kind::Bwc), 2);

    // The scale is held off: a valid cross-track sentence draws nothing.
    stream.push_back("$IIXTE,A,A,0.25,L,N*6F");
    runCase(false, stream);
    for (int row = 20; row <= 22; ++row)
        expectCells({{row, 20, std::string(45, ' ').c_str(), Normal}});
}

TEST_F(MonitorValues, AreasWithoutUpdatesGoBlankAndComeBack) {
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    const char* vtg = "$GPVTG,123,T,034,M,005.5,N,010.2,K*48";
    std::vector<const char*> stream{gll};
    for (int i = 0; i < 7; ++i) stream.push_back(vtg);
    runCase(false, stream);
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));
    const auto& found = session().state.areas.lastChecked();
    EXPECT_TRUE(found.has(Area::Position));
    EXPECT_TRUE(found.has(Area::Course));
    EXPECT_FALSE(found.has(Area::Waypoint));
    EXPECT_FALSE(found.has(Area::Lower));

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
    // Two invalid statuses in a row at the area check.
    runCase(false, stream);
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
    // Only the second RMB without destination blanks.
    runCase(true, {with, without, gll});
    EXPECT_EQ(textAt(8, 29, 5), " 004 ");
    runCase(true, {with, without, gll, without});
    expectCells({{8, 29, "     "},
                 {14, 47, Blanks21.c_str()},
                 {15, 47, Blanks21.c_str()},
                 {21, 19, std::string(50, ' ').c_str(), Normal}});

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
    const char* with = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";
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
    const char* bwr = "$GPBWR,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C";
    const char* vtg = "$GPVTG,123,T,034,M,005.5,N,010.2,K*48";
    std::vector<const char*> stream{bwr};
    for (int i = 0; i < 15; ++i) stream.push_back(vtg);
    runCase(false, stream);
    expectCells({{8, 29, "     "}, {9, 14, "                    "}});

    stream.push_back(bwr);
    runCase(false, stream);
    expectCells({{8, 29, " 004 "}, {9, 14, " HARBOR             "}});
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
    EXPECT_EQ(session().log.speed, "");
    EXPECT_EQ(session().log.fixType, "0");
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
    writeLibrary(library::WaypointTable::Size,
                 [](int i) { return i == 12 ? "HARBOR" : "SPOT " + std::to_string(i); });
    runCase(false, {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C"});
    expectCells({{9, 14, " HARBOR             "}});
    EXPECT_EQ(session().log.waypointName, "HARBOR");
    EXPECT_EQ(session().lastRecordNumber, "012");

    const char* notThere = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,999,A*2C";
    runCase(false, {notThere});
    expectCells({{9, 14, "                    "}});
    EXPECT_EQ(session().log.waypointName, "");

    // That scan was the first failure of four: three more passes read the
    // library again, later ones do not.
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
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
    expectCells({{8, 29, " BRI "}, {9, 14, " BRIDGE BUOY OF THE "}});
    EXPECT_EQ(session().log.waypointName, "");
}

TEST_F(MonitorValues, AfterARedrawTheEmptyKeyIsSearchedFourTimesInAFullLibrary) {
    writeLibrary(library::WaypointTable::Size, [](int i) { return i == 12 ? "HARBOR" : ""; });
    const char* bwc = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,012,A*2C";
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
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
    const char* gll = "$GPGLL,4916.45,N,12311.12,W*71";
    // No scan counts as a failure: every pass reads the library again.
    OpenCounter libraryOpens(libraryPath());
    runCase(false, {bwc, gll, gll, gll, gll, gll});
    EXPECT_EQ(libraryOpens.opens(), 6);
    EXPECT_EQ(session().lastRecordNumber, "020");
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));

    std::filesystem::remove(dir / "gpswpt.dat");
    runCase(false, {bwc, gll});
    EXPECT_EQ(textAt(8, 53, 15), cp437("  49@16.45'N   "));
    EXPECT_EQ(textAt(17, 47, 21), cp437(" 123.4@Tr  125.6@Mag "));
}

}  // namespace
