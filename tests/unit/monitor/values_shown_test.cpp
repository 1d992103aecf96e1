// The monitor's show code on a headless screen: each recognised sentence
// read field by field as the monitor's reader reads it, shown by its row's
// show function, and its value areas checked for text, place and colour.
// The way from the port to the screen, with the passes of the monitor loop,
// is value_display_test's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/frame.h"
#include "devices/receivers/field_reader.h"
#include "devices/receivers/text_bytes.h"
#include "monitor/monitor_screen.h"
#include "monitor/monitor_session.h"
#include "monitor/sentence_table.h"
#include "monitor/sentences.h"
#include "support/headless_fixture.h"
#include "support/sample_sentences.h"
#include "support/screen_cells.h"

namespace {

namespace sample = testing_support::sample;
using console::Colour;
using Kind = monitor::SentenceCounts::Kind;
using monitor::MonitorMode;
using monitor::SentenceType;
using testing_support::Cell;
using testing_support::degreeCells;
using testing_support::Normal;

// One run of `show` and the cells expected after its last sentence. What earlier sentences put on
// the screen matters only as far as the last one leaves it there. A cell gives row, column and
// text, with `@` for the degree character, and a colour where the case states one.
struct Case {
    const char* name;
    bool gpsMode;
    std::vector<const char*> sentences;
    std::vector<Cell> cells;
};

// Stands in for the monitor loop without its port, keys and waits. The session is kept as a
// member, so that a test can look at the log values and the counts after `show` as well as at the
// screen.
struct ValuesShown : testing_support::ConsoleFixture {
    // The monitor screen of the mode as a redraw leaves it, then each
    // sentence shown as one pass of the monitor shows it.
    void show(bool gpsMode, const std::vector<const char*>& sentences) {
        // Counts, log values and satellites in view must not pass from one case to the next. The
        // case of 19 satellites, for one, follows a case with talkers GA and GB, whose 10 and 7
        // have no part in its sum.
        session = monitor::MonitorSession();
        session.monitorMode = gpsMode ? MonitorMode::Gps : MonitorMode::Navigation;
        // The screen is built from nothing for the same reason: text left by the case before could
        // otherwise meet an expectation, or spoil one. The monitor's own drawing comes last, over
        // the frame, and its callback has nothing to do here.
        con.clearScreen();
        console::paintScreen(con);
        console::drawFrame(con);
        con.setColour(console::Yellow, console::LightBlue);
        monitor::drawMonitorScreen(con, session.monitorMode, [] {});
        // The sentences are joined into one run of bytes, because reading one sentence can go as
        // far as the header of the next. Feeding them one at a time would hide that.
        std::string bytes;
        for (const char* line : sentences) bytes += std::string(line) + "\r\n";
        devices::TextBytes source(bytes, "read COM1");
        // The source is captured by reference, so the header read below and the fields read inside
        // readSentence move the same position on.
        const monitor::FieldReader readField = [&] {
            return devices::readField(source, devices::FieldRules::Serial);
        };
        std::optional<std::string> next;
        // A header already handed over still gets its pass when the source has run out, hence both
        // conditions.
        while (next || !source.done()) {
            monitor::emptyPassValues(session.values);
            session.values.headerField = next ? *next : readField();
            // Used once and then dropped. An unrecognised header goes back to the top of the loop
            // without setting `next` again, so a header left in it would be tried for ever.
            next.reset();
            // With quality 0 in GPS mode the monitor loop waits for a fix, which is not imitated
            // here. The failure marks a case that belongs in value_display_test; the return ends
            // this function but not the test that called it.
            if (session.monitorMode == MonitorMode::Gps && session.values.fixQuality == "0") {
                ADD_FAILURE() << "the wait for a fix is the monitor loop's";
                return;
            }
            // One time serves the whole pass, so that what is needed and what has just been read
            // are judged at the same moment.
            const auto now = monitor::StandIns::Clock::now();
            // Asked before this sentence is noted as read: the same answer decides whether the
            // sentence is recognised and goes on to its show function.
            const monitor::StandInNeeds needs = session.standIns.needs(now);
            const SentenceType type =
                monitor::recogniseSentence(session.values.headerField, session.monitorMode, needs);
            // The remaining fields of a sentence that is not recognised come through here too, one
            // pass each, until a field is a header the mode knows.
            if (type == SentenceType::None) continue;
            // Noted once the sentence is recognised, so that RMC and GGA stand in for a GLL or VTG
            // only while it stays away.
            if (type == SentenceType::Gll) session.standIns.gllRead(now);
            if (type == SentenceType::Vtg) session.standIns.vtgRead(now);
            // Fills the pass values and the log, and may return the header of the sentence that
            // follows, which the next turn takes in place of a new field.
            next = monitor::readSentence(type, readField, session.values, session.log).nextHeader;
            monitor::ShowContext context{con,
                                         session.state,
                                         session.values,
                                         session.log,
                                         session.inView,
                                         session.monitorMode,
                                         session.lastRecordNumber,
                                         needs};
            // A show function that asks for anything but the end of the pass would need the loop
            // to act on it. Such a sentence fails here, with its header in the message.
            EXPECT_EQ(monitor::sentenceRow(type).show(context), monitor::AfterShowing::PassEnd)
                << session.values.headerField;
        }
    }

    monitor::MonitorSession session;
};

// The value areas at column 47 are 21 wide and end at column 67, just before the grey band.
const std::string Blanks21(21, ' ');

TEST_F(ValuesShown, EachSentenceInItsArea) {
    // Several rows hold a rule in their numbers. Destination 00712 is cut to 007. A talker LC or
    // II takes the place of Mag, while GP leaves Mag. Variation 003.1 loses one leading zero, but
    // a plain 3 stays. The PDOP 123456789 is cut to six characters, columns 9 to 14, so that the
    // box's edge at column 15 and the text behind it survive.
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
         {sample::Vtg},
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
         {sample::Gll},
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
         {sample::Rmc, "$GPGGA,123519,4807.038,N,01131.000,E,2,07,0.9,545.4,M,46.9,M,,*47"},
         {{17, 58, "//  DGPS  "}, {18, 58, "//  07    "}}},
        {"GGA GPS fix shows its satellites too",
         true,
         {sample::Rmc, sample::Gga},
         {{17, 58, "//  GPS   "}, {18, 58, "//  08    "}}},
        {"GGA in dead reckoning says so",
         true,
         {sample::Rmc, "$GPGGA,123519,4807.038,N,01131.000,E,6,09,0.9,545.4,M,46.9,M,,*47"},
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
         {sample::Rmb},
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
        // Begins with a new session and a new screen, so the order of the rows in the table is of
        // no account.
        show(c.gpsMode, c.sentences);
        expectCells(degreeCells(c.cells));
    }
}

// Each field is written over its whole width: after a long value, a short
// or empty one leaves no character of it, and an empty one takes its unit.
TEST_F(ValuesShown, AShorterValueLeavesNothingOfALongerOne) {
    // The position areas start at column 53 and are 15 wide, which brings them to the same last
    // column, 67, as the areas of 21.
    const std::string blanks15(15, ' ');
    // The longer and the shorter sentence have to be in one case, since a second call of `show`
    // would draw the screen anew and pass without testing anything. The blanks at the end of each
    // text are the point of it: 12.5 followed by 2 must read as 2 and five blanks. In the GSV rows
    // the talker is the same, so 7 replaces 12 and is not added to it.
    const Case cases[] = {
        {"a GLL without a fix after one with",
         false,
         {sample::Gll, "$GPGLL,,,,,120000,V,N*7A"},
         {{8, 53, blanks15}, {9, 53, blanks15}}},
        {"a VTG with empty courses after full ones",
         false,
         {"$GPVTG,123.4,T,125.6,M,005.5,N,010.2,K*48", "$GPVTG,,T,,M,5.5,N,,K*48"},
         {{11, 47, Blanks21}, {12, 47, "     5.5  Kts        "}}},
        {"an empty speed takes its unit",
         false,
         {"$GPVTG,123.4,T,125.6,M,005.5,N,010.2,K*48", "$GPVTG,123.4,T,125.6,M,,N,,K*48"},
         {{12, 47, Blanks21}}},
        {"a BWR bearing of 5 after 123.4",
         false,
         {"$GPBWR,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C",
          "$GPBWR,225444,4917.24,N,12309.57,W,5,T,6,M,1.2,N,007,A*2C"},
         {{14, 47, " 5@Tr  6@Mag         "}, {15, 47, "      1.2 NM         "}}},
        {"a BWC without magnetic bearing and distance",
         false,
         {sample::Bwc, "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,,M,,N,007,A*2C"},
         {{17, 47, " 123.4@Tr            "}, {18, 47, Blanks21}}},
        {"a destination 7 after WP7",
         false,
         {"$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,WP7,A*2C",
          "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,7,A*2C"},
         {{8, 29, " 7   "}}},
        {"an RMC course, speed and variation after longer ones",
         true,
         {sample::Rmc, "$GPRMC,123519,A,4807.038,N,01131.000,E,2,84,230394,3,W*6A"},
         {{11, 47, "     84@ True        "},
          {12, 47, "     2  Kts          "},
          {17, 50, "3@W     "}}},
        {"an RMC without variation",
         true,
         {sample::Rmc, "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,,230394,,*6A"},
         {{11, 47, Blanks21}, {17, 50, "        "}}},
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
         {sample::Rmc, "$GPGGA,123519,4807.038,N,01131.000,E,1,12,0.9,545.4,M,46.9,M,,*47",
          "$GPGGA,123519,4807.038,N,01131.000,E,1,8,0.9,545.4,M,46.9,M,,*47"},
         {{18, 58, "//  8     "}}},
        {"an RMB bearing and range after longer ones",
         true,
         {sample::Rmb, "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,1.2,5,0.5,V*20"},
         {{14, 48, "5@Tr       "}, {14, 59, "1.2 NM   "}, {15, 53, "0.5 Kts        "}}},
        {"an RMB without bearing and range",
         true,
         {sample::Rmb, "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,,,0.5,V*20"},
         {{14, 48, "           "}, {14, 59, "         "}}},
        {"a shorter PDOP and HDOP",
         true,
         {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,12.5,11.3,2.1*39",
          "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2,1,2.1*39"},
         {{2, 9, "2     ", Normal}, {3, 9, "1     ", Normal}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.gpsMode, c.sentences);
        // Looks at the end state alone; that the longer value was shown properly is the matter of
        // the table before.
        expectCells(degreeCells(c.cells));
    }
}

TEST_F(ValuesShown, EachFixQualityHasItsWord) {
    // Qualities 1 and 2 are in the first table, and 0 cannot go through `show` in GPS mode. An
    // unknown quality and an empty one leave the slashes and blank the word behind them.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "//  PPS   "}, {"4", "//  RTK   "}, {"5", "//  FRTK  "}, {"6", "//  DR    "},
        {"7", "//  Man   "}, {"8", "//  Sim   "}, {"9", "//        "}, {"", "//        "}};
    // The sentence is put together inside the call because the list holds bare pointers: the
    // temporary string lives until `show` returns. A list made beforehand would point at a string
    // already gone.
    for (const auto& [quality, shown] : cases) {
        SCOPED_TRACE(quality);
        // After a plain fix: no word is left over from the one before. The
        // RMC keeps the lower area from blanking.
        show(true, {sample::Rmc, sample::Gga,
                    (std::string("$GPGGA,123519,4807.038,N,01131.000,E,") + quality +
                     ",08,0.9,545.4,M,46.9,M,,*47")
                        .c_str()});
        // Ten characters from column 58 reach the area's last column, so the GPS written by the
        // fix before must be gone to its last letter.
        expectCells(degreeCells({{17, 58, shown}}));
    }
}

TEST_F(ValuesShown, SatellitesInViewOverEveryConstellation) {
    // The sums, traced: 16 + 10 + 10 + 7 is 43. In the third case GP sends 12 and 9 in sets ending
    // in signal 1 and 8, and the larger counts: 12 + 7 is 19, not 28. In the fourth the sentences
    // carry no signal, so GP's later 10 replaces its 12: 10 + 7 is 17. A single talker's 07 keeps
    // its zero, which a computed sum would lose.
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
        show(c.gpsMode, c.sentences);
        expectCells(degreeCells(c.cells));
        // The log must get the total that is on the screen and not the count of the last sentence.
        // Two columns are enough, as each total here has two digits.
        EXPECT_EQ(session.log.satellitesInView, textAt(18, 54, 2));
    }
}

TEST_F(ValuesShown, AnEmptyBearingBlanksItsAreasAndTheNameBand) {
    // The last BWC lacks both bearings and the distance. It is the true bearing that decides: in
    // the table above, a BWC with 123.4 but no magnetic bearing and no distance still shows its
    // row 17.
    std::vector<const char*> stream{sample::Bwc, sample::Gll,
                                    "$GPBWC,225444,4917.24,N,12309.57,W,,T,,M,,N,007,A*2C"};
    show(false, stream);
    expectCells(degreeCells({{17, 47, Blanks21},
                             {18, 47, Blanks21},
                             {8, 29, "    "},
                             {9, 14, "                    "}}));
    // Rows 20 to 22 are where the cross-track scale would stand.
    for (int row = 20; row <= 22; ++row)
        expectCells(degreeCells({{row, 20, std::string(45, ' '), Normal}}));
    // The BWC without a bearing counts as shown like the full one before it, although it blanks
    // its areas.
    EXPECT_EQ(session.state.counts.shown(Kind::Bwc), 2);

    // The scale is held off: a valid cross-track sentence draws nothing.
    stream.push_back(sample::Xte);
    // Plays the whole stream again from a new session, so the BWC without a bearing comes just
    // before the cross-track sentence and sets up the hold afresh.
    show(false, stream);
    for (int row = 20; row <= 22; ++row)
        expectCells(degreeCells({{row, 20, std::string(45, ' '), Normal}}));
}

}  // namespace
