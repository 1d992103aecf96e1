// F3 in GPS mode: the ten-line block on LPT1 (a regular file here, /dev/full
// for a printer that refuses), and the fresh GPS-mode screen after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/sample_sentences.h"

namespace {

namespace sample = testing_support::sample;

namespace keys = console::keys;
using monitor::MonitorMode;
using testing_support::MonitorFixture;

const std::string Rmc = sample::Rmc;
const std::string Gll = sample::Gll;
const std::string Gga = sample::Gga;
const std::string Gsv = "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74";
// Of the three closing values the block prints 2.5 and 1.3 under PDOP/HDOP; 2.1 appears nowhere in
// it.
const std::string Gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";
const std::string Rmb = sample::Rmb;

// 65 dashes, as wide as the first heading line.
const std::string Rule(65, '-');
const std::string Headings1 = "Date   Time   Type of Fix  Latitude   Longitude   COG/Tr  SOG/Kts";
const std::string Headings2 = "WptBrg/Tr  WptDist/NM  WCV/Kts  MagVar/Deg  SIV/SIU  PDOP/HDOP";
const std::string Headings3 = "XTE/NM" + std::string(17, ' ') + "Wpt/Name";

std::string blanks(int n) {
    return std::string(n, ' ');
}

// The ten lines with their printer line ends.
std::string block(const std::string& line3, const std::string& line6, const std::string& line9) {
    std::string text;
    // The parameters are named for their places in the block, counted from 1: two lines come
    // before line3, and an empty line and a heading before each of line6 and line9.
    for (const std::string& line : {Rule, Headings1, line3, std::string(), Headings2, line6,
                                    std::string(), Headings3, line9, Rule})
        text += line + "\r\n";
    return text;
}

// Before any sentence: the date and time blanks, the fix filler and three
// 3-blank fillers; 32 blanks for the missing waypoint, then the fixed runs.
const std::string EmptyBlock =
    block(blanks(2 + 13 + 9), blanks(32 + 7 + 3 + 2 + 1), blanks(1 + 6 + 2));

// Where each column starts: a character after a blank run of `gap` or more.
std::vector<std::size_t> columnStarts(const std::string& line, std::size_t gap) {
    std::vector<std::size_t> starts;
    // Starting with a full gap makes a character at offset 0 count as a column start. With a gap
    // of 2, Headings3 gives 0 and 23.
    std::size_t run = gap;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') {
            ++run;
            continue;
        }
        if (run >= gap) starts.push_back(i);
        run = 0;
    }
    return starts;
}

// Prints to lpt1.txt in the test's directory and reads it back. Blocks pile up in that file, so
// the helpers count lines from its start and read values from its end.
struct DataLog : MonitorFixture {
    // GPS mode after a fresh start, the sentences, then F3 as often as asked.
    void runGps(const std::vector<std::string>& sentences, int logs = 1) {
        keys.clear();
        enterMonitor();
        keys.press(keys::F10);
        // F10 redraws the screen and a redraw empties the values, so the sentences may go in only
        // once the monitor is waiting again.
        settleInWait();
        for (const std::string& line : sentences) sentence(line);
        // The redraw after a block comes before the next key read.
        for (int i = 1; i <= logs; ++i) {
            keys.press(keys::F3);
            // The total is cumulative: the second F3 waits for 20 lines. A block left from an
            // earlier run would satisfy the first wait at once, so a test that calls this
            // repeatedly has to remove the file in between. The lambda copies i because the loop
            // may be over when it is called.
            keys.until([this, i] { return printedLines() >= 10 * i; });
        }
        run();
        EXPECT_FALSE(keys.timedOut());
    }

    std::string printed() const {
        // A file that does not exist yet reads as an empty string, so polling before the first
        // block simply finds no lines.
        std::ifstream file(dir / "lpt1.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    int printedLines() const {
        const std::string text = printed();
        int lines = 0;
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        return lines;
    }
    // Line `n` (from 1) of the last block printed.
    std::string printedLine(int n) const {
        const std::string text = printed();
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
             at = end + 2)
            lines.push_back(text.substr(at, end - at));
        if (lines.size() < 10) return "(no block)";
        return lines[lines.size() - 10 + static_cast<std::size_t>(n) - 1];
    }
    void removePrinted() const { std::filesystem::remove(dir / "lpt1.txt"); }

    bool freshGpsScreen() const {
        // The blank latitude tells the redrawn screen from the one before F3 whenever a position
        // had been shown.
        return textAt(2, 21, 42) == "To log all current data to LPT1, press F3." &&
               textAt(8, 53, 15) == blanks(15) && session().monitorMode == MonitorMode::Gps;
    }
};

TEST_F(DataLog, BeforeAnySentenceTheBlockIsMadeOfBlanks) {
    runGps({});
    EXPECT_EQ(printed(), EmptyBlock);
    EXPECT_TRUE(freshGpsScreen());
}

TEST_F(DataLog, AfterEveryGpsSentenceEachValueStandsUnderItsHeading) {
    // Only record 4 has a name of its own, so destination 004 looked up one record off would print
    // SPOT.
    writeLibrary(10, [](int i) { return i == 4 ? "HARBOR" : "SPOT"; });
    runGps({Rmc, Gll, Gga, Gsv, Gsa, Rmb});
    const std::string line3 = "230394 123519 GPS          4916.45N   12311.12W   084.4   022.4";
    const std::string line6 = "052.5      001.3       000.5    03.1W       11   08  2.5  1.3";
    const std::string line9 = "0.66 RightOfTrack      004  HARBOR";
    EXPECT_EQ(printed(), block(line3, line6, line9));
    EXPECT_EQ(columnStarts(line3, 1), columnStarts(Headings1, 2));
    EXPECT_EQ(columnStarts(line9, 6), columnStarts(Headings3, 2));
    EXPECT_TRUE(freshGpsScreen());
    // The redraw after the block leaves the fix type in the log, as the raw quality digit and not
    // as the printed word.
    EXPECT_EQ(session().log.fixType, "1");
}

TEST_F(DataLog, FillersAndTextsByTheValues) {
    struct Case {
        const char* name;
        std::string sentence;
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {"differential fix, quality 2", "$GPGGA,1,2,N,3,E,2,07", 3, "  DGPS         " + blanks(9)},
        {"precise", "$GPGGA,1,2,N,3,E,3,07", 3, "  PPS          " + blanks(9)},
        {"RTK fixed", "$GPGGA,1,2,N,3,E,4,07", 3, "  RTK          " + blanks(9)},
        {"RTK float", "$GPGGA,1,2,N,3,E,5,07", 3, "  FRTK         " + blanks(9)},
        {"dead reckoning", "$GPGGA,1,2,N,3,E,6,07", 3, "  DR           " + blanks(9)},
        {"manual input", "$GPGGA,1,2,N,3,E,7,07", 3, "  Man          " + blanks(9)},
        {"simulator", "$GPGGA,1,2,N,3,E,8,07", 3, "  Sim          " + blanks(9)},
        {"a quality without a word leaves the column blank", "$GPGGA,1,2,N,3,E,9,07", 3,
         "  " + blanks(13) + blanks(9)},
        {"a cold start's GSV: the count without the checksum", "$GPGSV,1,1,00*79", 6,
         blanks(32 + 7) + "00" + blanks(3 + 2 + 1)},
        {"fix quality 0 prints None", "$GPGGA,1,2,N,3,E,0,00", 3, "  None         " + blanks(9)},
        {"latitude of 8 and longitude of 9 characters", "$GPGLL,4916.452,S,12311.123,E*71", 3,
         "  " + blanks(13) + "4916.452S  12311.123E  " + blanks(3)},
        {"a three-character course", "$GPRMC,1,A,2,N,3,E,5.5,084,230394,3,e", 3,
         "230394 1 " + blanks(13) + blanks(6) + "084" + blanks(5) + "5.5"},
        {"variation: its last four characters and the letter as it came",
         "$GPRMC,1,A,2,N,3,E,5.5,084,230394,0003.15,e*6A", 6,
         blanks(32) + "3.15e" + blanks(7 + 3 + 2 + 1)},
        {"three-character bearing and range, no closing velocity",
         "$GPRMB,A,0.66,R,003,004,4917.24,N,12309.57,W,1.3,052,,V*20", 6,
         "052" + blanks(8) + "1.3" + blanks(9) + blanks(9) + blanks(7 + 3 + 2 + 1)},
        {"a three-character closing velocity",
         "$GPRMB,A,0.66,R,003,004,4917.24,N,12309.57,W,1.30,052.5,0.5,V*20", 6,
         "052.5" + blanks(6) + "1.30" + blanks(7) + "0.5" + blanks(6) + blanks(7 + 3 + 2 + 1)},
        {"no bearing: one run, the range right after it",
         "$GPRMB,A,0.66,R,003,004,4917.24,N,12309.57,W,1.3,,0.5,V*20", 6,
         blanks(32) + "1.3" + "0.5" + blanks(7 + 3 + 2 + 1)},
        {"PDOP of other lengths", "$GPGSA,A,3,04,05,,09,12,,,24,,,,,12.5,1.3,2.1*39", 6,
         blanks(32 + 7 + 3 + 2) + "12.5" + " " + "1.3"},
        {"steer L: right of track", Rmb, 9, "0.66 RightOfTrack      004  "},
        {"steer R: left of track, with its trailing blank",
         "$GPRMB,A,0.66,R,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20", 9,
         "0.66 LeftOfTrack       004  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty printer file, or runGps would take the previous case's ten
        // lines for its own.
        removePrinted();
        runGps({c.sentence});
        EXPECT_EQ(printedLine(c.line), c.expected);
    }
}

TEST_F(DataLog, BlocksFollowOneAnotherAndTheFixTypeKeepsItsText) {
    runGps({Gga, Gll}, 2);
    // The 08 stands at offset 42 here and at 49 in the full line: the missing variation (5) and
    // satellites in view (2) take no room.
    const std::string first = block("  GPS          4916.45N   12311.12W   " + blanks(3),
                                    blanks(32 + 7 + 3) + "08" + blanks(2 + 1), blanks(1 + 6 + 2));
    // The redraw after the first block emptied the values.
    const std::string second =
        block("  GPS          " + blanks(9), blanks(32 + 7 + 3 + 2 + 1), blanks(1 + 6 + 2));
    // Comparing the whole file also shows that the second block is appended with nothing in
    // between.
    EXPECT_EQ(printed(), first + second);
}

TEST_F(DataLog, TheGgaThatEndsTheNoFixWaitIsLogged) {
    // The reader takes the header after the redraw and goes into the wait.
    runGps({"$GPGGA,1,2,N,3,E,0,00", Gll, "$GPGGA,1,2,N,3,E,1,05"});
    // The blanks after the fix word show that the GLL sent during the wait was not logged.
    EXPECT_EQ(printedLine(3), "  GPS          " + blanks(9));
    EXPECT_EQ(printedLine(6), blanks(32 + 7 + 3) + "05" + blanks(2 + 1));
}

TEST_F(DataLog, F3InsideAFieldReadPrintsAndRedraws) {
    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence(Gll);
    // No comma follows, so the reader is still inside the time field when F3 arrives. The
    // unfinished time must not reach the block, whose date and time stay blank.
    send("$GPRMC,1235");
    keys.press(keys::F3);
    settleInWait();
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(printedLine(3), "  " + blanks(13) + "4916.45N   12311.12W   " + blanks(3));
    EXPECT_TRUE(freshGpsScreen());
}

// The monitoring goes on; the row under the steering bar says at once why
// the block was not printed, and the printer's screen says it again when
// the monitor is left.
TEST_F(DataLog, APrinterThatFailsIsSaidAndTheMonitorGoesOn) {
    // The parent directory does not exist, so the file cannot even be created, whereas /dev/full
    // opens and refuses the data. The two cases cover a failing open and a failing write.
    const std::string missing = (dir / "no such directory" / "lpt1").string();
    for (const auto& [printer, reason] :
         {std::pair{std::string("/dev/full"), std::string("No space left on device")},
          std::pair{missing, std::string("No such file or directory")}}) {
        SCOPED_TRACE(printer);
        map.lpt1 = printer;
        keys.clear();
        enterMonitor();
        keys.press(keys::F10);
        settleInWait();
        sentence(Gll);
        keys.press(keys::F3);
        settleInWait();
        keys.then([this, reason] {
            EXPECT_TRUE(freshGpsScreen());
            EXPECT_NE(textAt(24, 1, 80).find("The data log was not printed: " + reason),
                      std::string::npos)
                << textAt(24, 1, 80);
        });
        // A position shown after the failure proves that the monitor still reads the receiver.
        sentence(Gll);
        keys.then([this] {
            EXPECT_EQ(textAt(8, 53, 12),
                      "  49\xF8"
                      "16.45'N");
        });
        // The first Esc leads to the printer's screen and not to the menu; the second is pressed
        // only once that screen is up.
        keys.press(keys::Esc).until(
            [this] { return textAt(11, 21, 36) == "The attempt to print on LPT1 failed."; });
        keys.press(keys::Esc).until([this] { return textAt(9, 35, 13) == " Monitor GPS "; });
        run();
        EXPECT_FALSE(keys.timedOut()) << textAt(11, 1, 80);
    }
}

TEST_F(DataLog, F3InNavigationModeDoesNothing) {
    // runGps will not do here: it switches to GPS mode and waits for ten printed lines.
    keys.clear();
    enterMonitor();
    sentence(Gll);
    keys.press(keys::F3);
    settle();
    run();
    EXPECT_FALSE(dir.holds("lpt1.txt"));
    // The position still being there shows that F3 caused no redraw either.
    EXPECT_EQ(textAt(8, 53, 12),
              "  49\xF8"
              "16.45'N");
    EXPECT_EQ(session().monitorMode, MonitorMode::Navigation);
}

}  // namespace
