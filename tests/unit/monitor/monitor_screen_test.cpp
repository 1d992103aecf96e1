// The monitor screen of both modes to the cell, the activity bar and the
// right band.
#include <gtest/gtest.h>

#include <string>

#include "support/monitor_fixture.h"
#include "support/sample_sentences.h"

namespace {

using namespace testing_support;
using console::Colour;
using console::EventSource;
using console::EventState;
namespace keys = console::keys;

// Shared checks that read the screen as it stands at the moment of the call, so the tests use them
// after run() has returned.
struct MonitorScreen : MonitorFixture {
    // Both end rows are included. The byte and the colour are compared separately, so the right
    // character in the wrong colour still fails, and the trace names the cell. The character is a
    // raw byte: 0 and a space count as different.
    void expectColumn(int column, int fromRow, int toRow, unsigned char character, Colour colour) {
        for (int row = fromRow; row <= toRow; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            EXPECT_EQ(screen().byteAt(row, column), character);
            EXPECT_EQ(colourAt(row, column), colour);
        }
    }
    // Holds what must not depend on the mode. It expects 29 untouched 0xFE cells in the bar,
    // columns 37 to 65, so it suits only runs in which no update has reached the bar: a single one
    // would put 0xAF in column 37.
    void expectBothModes() {
        expectCells(frameCells("Esc to Main Menu"));
        expectCells({
            {5, 37, std::string(29, '\xFE'), Normal},
            {5, 2, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xB7", Normal},
            {20, 2, "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xBD", Normal},
            {7, 56, "Current", Normal},
            {8, 43, "Latitude\xB3", Normal},
            {9, 42, "Longitude\xB3", Normal},
            {8, 14, "Next Waypoint\xB3", Normal},
            {11, 27, "Course Over Ground\xB3", Normal},
            {12, 27, "Speed  Over Ground\xB3", Normal},
            {12, 4, "F10", Normal},
        });
        // The corners of this box are in the list above, in rows 5 and 20, so its sides fill rows
        // 6 to 19. The top string is eight characters long from column 2, which puts the right
        // side in column 9.
        expectColumn(2, 6, 19, 0xB3, Normal);
        expectColumn(9, 6, 19, 0xBA, Normal);
        expectColumn(11, 6, 19, 0xDB, Normal);
        expectColumn(72, 7, 19, 0xDB, Normal);
        // The band begins where the value areas end: 53 + 15 and 47 + 21 both give column 68. Its
        // blank cells hold byte 0, while the value areas hold spaces.
        expectColumn(68, 8, 18, 0, Highlighted);
        expectColumn(69, 8, 18, 0, Highlighted);
        expectColumn(70, 8, 18, 0xDD, {0, 9});
        expectColumn(71, 8, 18, 0, {0, 9});
        // These columns start at row 7, one higher than columns 68 to 71, and stop at row 18, one
        // short of the foot of column 72.
        for (int column = 73; column <= 76; ++column) expectColumn(column, 7, 18, 0, {0, 9});
        // Value areas blank in light grey, the name band on the ground.
        expectCells({{8, 53, std::string(15, ' '), Highlighted},
                     {11, 47, std::string(21, ' '), Highlighted},
                     {18, 47, std::string(21, ' '), Highlighted},
                     {8, 29, std::string(5, ' '), Highlighted},
                     {9, 14, std::string(20, ' '), Normal}});
    }
};

// No key is pressed, so this is the mode the monitor starts in: the upper five sentence names are
// highlighted and the lower six are not.
TEST_F(MonitorScreen, NavigationModeOnTheFirstVisit) {
    enterMonitor();
    run();
    expectBothModes();
    expectCells({
        {6, 3, " BWC ", Highlighted},
        {7, 3, " BWR ", Highlighted},
        {8, 3, " VTG ", Highlighted},
        {9, 3, " GLL ", Highlighted},
        {10, 3, " XTE ", Highlighted},
        {11, 5, "\x19", Normal},
        {13, 5, "\x19", Normal},
        {14, 3, " RMB ", Normal},
        {15, 3, " RMC ", Normal},
        {16, 3, " GSA ", Normal},
        {17, 3, " GSV ", Normal},
        {18, 3, " GGA ", Normal},
        {19, 3, " GLL ", Normal},
        {14, 14, "  Rhumb Line  ", Highlighted},
        {17, 14, " Great Circle ", Highlighted},
        {17, 28, "\xDD", {0, 9}},
        {14, 28, "\xDD", {0, 9}},
        {14, 29, "Bearing/Distance\xB3", Normal},
        {15, 29, "To Next Waypoint\xB3", Normal},
        {17, 29, "Bearing/Distance\xB3", Normal},
        {18, 29, "To Next Waypoint\xB3", Normal},
    });
    // No PDOP/HDOP box, no F3 hint.
    EXPECT_EQ(textAt(1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(textAt(2, 1, 80), std::string(80, ' '));
    // The F3 event goes with its hint in row 2: off and blank here, on and drawn after F10.
    EXPECT_EQ(program->con.events().state(EventSource::FunctionKey3), EventState::Off);
    EXPECT_EQ(program->con.events().state(EventSource::FunctionKey10), EventState::On);
}

// Highlighting and arrows are reversed against navigation mode. The lower list also changes order:
// GSV is in row 16 and GSA in row 17 here, the other way round there, so the two tables can't
// share those rows.
TEST_F(MonitorScreen, GpsModeAfterF10) {
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    run();
    expectBothModes();
    expectCells({
        {6, 3, " BWC ", Normal},
        {10, 3, " XTE ", Normal},
        {11, 5, "\x18", Normal},
        {13, 5, "\x18", Normal},
        {14, 3, " RMB ", Highlighted},
        {15, 3, " RMC ", Highlighted},
        {16, 3, " GSV ", Highlighted},
        {17, 3, " GSA ", Highlighted},
        {18, 3, " GGA ", Highlighted},
        {19, 3, " GLL ", Highlighted},
        {17, 14, "Magnetic Variation//Type of Fix\xB3", Normal},
        {18, 14, "Number of Sat's in View//in Use\xB3", Normal},
        {14, 14, "Bearing/Distance to Next Way'pt\xB3", Normal},
        {15, 20, "Waypoint Closing Velocity\xB3", Normal},
        {1, 2, "\xDA" + std::string(12, '\xC4') + "\xB7", Normal},
        {2, 2, "\xB3 PDOP       \xBA", Normal},
        {3, 2, "\xB3 HDOP       \xBA", Normal},
        {4, 2, "\xC0" + std::string(12, '\xC4') + "\xBD", Normal},
        {2, 21, "To log all current data to LPT1, press F3.", Normal},
        {3, 20, std::string(44, '\xC4'), Normal},
    });
    EXPECT_EQ(program->con.events().state(EventSource::FunctionKey3), EventState::On);
}

TEST_F(MonitorScreen, TheActivityBarGrowsByOneColumnPerUpdate) {
    const char* gll = sample::Gll;
    enterMonitor();
    for (int i = 0; i < 3; ++i) sentence(gll);
    run();
    EXPECT_EQ(textAt(5, 37, 29), std::string(3, '\xAF') + std::string(26, '\xFE'));

    // 28 updates fill columns 37 to 64; the 29th clears the bar.
    keys.clear();
    // Entering again starts a fresh bar: the three updates of the first run don't count towards
    // these 28.
    enterMonitor();
    for (int i = 0; i < 28; ++i) sentence(gll);
    run();
    EXPECT_EQ(textAt(5, 37, 29), std::string(28, '\xAF') + "\xFE");
    keys.clear();
    enterMonitor();
    for (int i = 0; i < 30; ++i) sentence(gll);
    run();
    // The 29th update leaves the bar empty and the 30th starts again at column 37. Cleared cells
    // hold byte 0, not the 0xFE of a bar that has not been filled yet.
    EXPECT_EQ(textAt(5, 37, 29), "\xAF" + std::string(28, '\0'));
}

TEST_F(MonitorScreen, PassesWithoutUpdatesLeaveTheBarAndAnRmcCountsTwo) {
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39");
    sentence(sample::Gga);
    // Runs at its place in the script, after the GSA and GGA but before the RMC. A check after
    // run() could not tell which sentence moved the bar.
    keys.then([this] { EXPECT_EQ(textAt(5, 37, 29), std::string(29, '\xFE')); });
    sentence(sample::Rmc);
    run();
    EXPECT_EQ(textAt(5, 37, 3), "\xAF\xAF\xFE");
}

TEST_F(MonitorScreen, APassEndRepaintsWhateverCoversTheRightBand) {
    enterMonitor();
    // Anything drawn over the band, in any colour, is gone after one pass.
    keys.then([this] {
        // Nine characters from column 68 reach column 76, the whole width of the band; the second
        // write hits its last column in its last row.
        program->con.printAt(10, 68, 14, 4, "XXXXXXXXX");
        program->con.printAt(18, 76, 7, 0, "Y");
    });
    // The sentence gives the monitor a pass to finish, and the repaint comes at the end of that
    // pass.
    sentence(sample::Gll);
    run();
    expectColumn(68, 8, 18, 0, Highlighted);
    expectColumn(70, 8, 18, 0xDD, {0, 9});
    expectColumn(72, 7, 19, 0xDB, Normal);
    for (int column = 73; column <= 76; ++column) expectColumn(column, 7, 18, 0, {0, 9});
}

}  // namespace
