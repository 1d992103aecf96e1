// The printed list: its lines on printers mapped to files, a printer that
// refuses to write, and Esc while all 500 are printed.
#include "transfer/printed_list.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "support/waypoint_entries.h"
#include "transfer_test_support.h"

namespace {

using library_tests::contents;
using library_tests::recordLine;
using transfer_tests::mark;
using transfer_tests::WholeJob;
namespace keys = console::keys;

// Plays key scripts through the whole program with its printer ports mapped to files, then
// compares what a file holds with text built here. Top is the heading of a list and createdLine
// one line of it, so an expected print is Top and the lines joined in index order. The script has
// to be queued before run(), and whatever a later key would wipe from the screen is checked in a
// then() between the keys.
const std::string Top = "\x18\r\n\r\n" + std::string(5, ' ') + "WPT #" + std::string(7, ' ') +
                        "LATTITUDE" + std::string(7, ' ') + "LONGITUDE" + std::string(7, ' ') +
                        "NAME\r\n" + std::string(3, ' ') + std::string(64, '-') + "\r\n";

// The blanks put the fields at columns 6, 17, 33 and 49, and the 18 blanks of an empty name bring
// the line to 67 characters before CR LF.
std::string createdLine(int number) {
    return std::string(6, ' ') + transfer_tests::numberText(number) + std::string(8, ' ') +
           "0000.000N" + std::string(7, ' ') + "00000.000W" + std::string(6, ' ') +
           std::string(18, ' ') + "\r\n";
}

TEST(PrintedList, AWaypointLineHasItsFieldsAtTheirColumns) {
    const library::WaypointEntry entry =
        testing_support::waypointEntry("012", "4917.160N", "12310.640W", "HOME");
    const std::string line = transfer::printedLine(entry);
    // Ends the test on a line too short for the substr calls below, which would throw.
    ASSERT_EQ(line.size(), 67u);
    EXPECT_EQ(line.substr(0, 6), std::string(6, ' '));
    EXPECT_EQ(line.substr(6, 3), "012");
    EXPECT_EQ(line.substr(17, 9), "4917.160N");
    EXPECT_EQ(line.substr(33, 10), "12310.640W");
    EXPECT_EQ(line.substr(49, 18), "HOME              ");
    EXPECT_EQ(transfer::printedLine(library::WaypointTable()[1]) + "\r\n", createdLine(1));
}

using PrintedListJob = testing_support::ProgramFixture;

console::ScriptedKeys& enterTransfer(console::ScriptedKeys& script) {
    return script.press(keys::Up).press(keys::Enter);
}

TEST_F(PrintedListJob, MarkedWaypointsArePrintedInIndexOrderOnEitherPrinter) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    for (const bool lpt2 : {false, true}) {
        SCOPED_TRACE(lpt2 ? "LPT2" : "LPT1");
        keys = console::ScriptedKeys();
        // 250 is marked before 12, so a list in order of marking would fail.
        mark(enterTransfer(keys), {250, 12}).press(keys::F3);
        if (lpt2) keys.press(keys::Down);
        keys.press(keys::Enter).idle(WholeJob);
        EXPECT_FALSE(run());
        EXPECT_EQ(textAt(20, 25, 16), "****************");
        EXPECT_EQ(textAt(13, 18, 3), "007");
        EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
        EXPECT_EQ(contents(dir / (lpt2 ? "lpt2.txt" : "lpt1.txt")),
                  Top + createdLine(12) + createdLine(250));
        // Removed so that the check after the loop can tell that the LPT2 pass created no
        // lpt1.txt.
        std::filesystem::remove(dir / (lpt2 ? "lpt2.txt" : "lpt1.txt"));
    }
    EXPECT_FALSE(dir.holds("lpt1.txt"));
}

TEST_F(PrintedListJob, WithoutMarksThePrinterReceivesNothing) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    enterTransfer(keys).press(keys::F3).press(keys::Enter).idle(2);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(20, 20, 24), "No waypoints selected...");
    EXPECT_EQ(textAt(21, 20, 23), "Select and try again...");
    // Not even the heading goes out.
    EXPECT_EQ(contents(dir / "lpt1.txt"), "");
}

TEST_F(PrintedListJob, APrinterThatRefusesToWriteShowsThePrinterScreen) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // /dev/full can be opened but fails each write, so the refusal needs something to print: the
    // waypoint that Space marks.
    map.lpt1 = "/dev/full";
    enterTransfer(keys).press(keys::Space).press(keys::F3).press(keys::Enter).idle().then([&] {
        EXPECT_EQ(textAt(11, 21, 32), "The attempt to open LPT1 failed.");
        EXPECT_EQ(textAt(12, 21, 35), "Make sure the printer is turned on.");
    });
    keys.press(keys::Esc);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(8, 18, 48), "Choose the LPT port that is connected to printer");
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::PrintRequested);
}

TEST_F(PrintedListJob, EscStopsThePrintAtAPageAdvanceAndLeavesForTheMainMenu) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // Read at the second page advance, before index 14.
    enterTransfer(keys).press(keys::CtrlS).press(keys::F3).press(keys::Enter).idle(2);
    // The two idle reads are the one at the start and the advance at index 7, so Esc is read at
    // 14. The line of 14 still comes out, hence fourteen lines below.
    keys.press(keys::Esc).idle();
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    std::string expected = Top;
    for (int n = 1; n <= 14; ++n) expected += createdLine(n);
    EXPECT_EQ(contents(dir / "lpt1.txt"), expected);
    EXPECT_FALSE(program->channels.isOpen(1));
}

}  // namespace
