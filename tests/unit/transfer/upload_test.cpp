// The waypoint upload: the sentence of an entry, the pacing of the list,
// and whole uploads through the shell's port screen to a pseudo-terminal
// or into TERNO.DAT.
#include "transfer/upload.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/program_fixture.h"
#include "support/waypoint_entries.h"
#include "transfer_test_support.h"

namespace {

using library_tests::contents;
using library_tests::recordLine;
using transfer_tests::libraryWith;
using transfer_tests::mark;
using transfer_tests::Receiver;
using transfer_tests::WholeJob;
namespace keys = console::keys;

// Each entry gets the name "TEST", so a sentence that ends in the number shows that the plain form
// leaves the name out.
library::WaypointEntry entry(const char* number, const char* latitude, const char* longitude) {
    return testing_support::waypointEntry(number, latitude, longitude, "TEST");
}

// The fields are cut by width and not by content: 8 characters of latitude and 9 of longitude,
// then one more for the hemisphere, with blanks where the text is short. "4917.16N" is only 8
// long, so its N stays in the value and the hemisphere goes out blank; "5" is padded to "5  ".
TEST(UploadSentence, FieldsAreSentAsTheyStand) {
    struct Case {
        library::WaypointEntry entry;
        const char* sentence;
    };
    const Case cases[] = {
        {entry("001", "3415.250S", "15112.500E"), "$GPWPL,3415.250,S,15112.500,E,001"},
        {entry("007", "0000.000N", "00000.000W"), "$GPWPL,0000.000,N,00000.000,W,007"},
        {entry("012", "", "00000.000W"), "$GPWPL,        , ,00000.000,W,012"},
        {entry("5", "4917.16N", "12310.64W"), "$GPWPL,4917.16N, ,12310.64W, ,5  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transfer::waypointSentence(c.entry), c.sentence);
        // 7 for "$GPWPL,", 8+1+1+1 for latitude and its commas, 9+1+1+1 for longitude, 3 for the
        // number: 33 whatever the entry holds.
        EXPECT_EQ(transfer::waypointSentence(c.entry).size(), 33u);
    }
}

using UploadPacing = transfer_tests::TransferScreenFixture;

// Alt+F on the fresh-start page: the list advances before indexes 7, 14,
// ..., 497, then the completion display draws its ten pages.
TEST_F(UploadPacing, TheListAdvancesOnePageEverySevenIndexesThenTenCompletionPages) {
    // The number on list row 10 at each step. The cursor row is 13, three below, so a list
    // standing on 001 has 498 at the top.
    std::vector<std::string> tops;
    keys.press(keys::Space).press(keys::AltF);
    for (int i = 0; i < 82; ++i) keys.then([&] { tops.push_back(numberOn(10)); });
    ASSERT_FALSE(call());
    // Fatal on purpose: the checks below index up to tops[81] and would read past the end of a
    // shorter vector.
    ASSERT_EQ(tops.size(), 82u);
    // From 498 the first advance of seven wraps past 500 to 005, and the 71st, before index 497,
    // reaches 495.
    for (int k = 0; k <= 70; ++k) EXPECT_EQ(std::stoi(tops[k]), 5 + 7 * k) << k;
    // Nine of the ten completion pages run from 441 to 497; the tenth wraps from 497 to 004, which
    // the last two samples both see.
    for (int k = 71; k <= 79; ++k) EXPECT_EQ(std::stoi(tops[k]), 441 + 7 * (k - 71)) << k;
    EXPECT_EQ(tops[80], "004");
    EXPECT_EQ(tops[81], "004");
    EXPECT_EQ(numberOn(13), "007");
    EXPECT_EQ(t.transferState, transfer::TransferState::Idle);
    EXPECT_EQ(t.port, devices::Port::Com1);
    // A capture names its file and shows no completion message.
    EXPECT_EQ(textAt(20, 19, 26), "       FILE TERNO.DAT     ");
    // Space marked only waypoint 001, so the pass over the whole list writes a single line.
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "$GPWPL,0000.000,N,00000.000,W,001\r\n");
}

using Upload = testing_support::ProgramFixture;

// From the main menu into the transfer screen.
console::ScriptedKeys& enterTransfer(console::ScriptedKeys& script) {
    // Returns the script it was given, so that a test can chain its own keys after the menu's.
    return script.press(keys::Up).press(keys::Enter);
}

TEST_F(Upload, MarkedWaypointsReachTheReceiverInIndexOrderEachEndedByOneCarriageReturn) {
    // Only waypoint 1 gets a position; 2 and 3 keep the zero coordinates expected below.
    dir.write("gpswpt.dat", libraryWith(recordLine(1, "3415.250S", "15112.500E", "TEST")));
    // One whole program run for each port, with the other port mapped to a path that does not
    // exist, so a mixed-up choice cannot pass.
    for (const bool com2 : {false, true}) {
        SCOPED_TRACE(com2 ? "COM2" : "COM1");
        Receiver receiver;
        (com2 ? map.com2 : map.com1) = receiver.slavePath();
        (com2 ? map.com1 : map.com2) = (dir / "no-port").string();
        // A fresh script for each pass, otherwise the second would still carry the keys of the
        // first.
        keys = console::ScriptedKeys();
        // Marked as 3, 1, 2 but expected as 1, 2, 3: the order sent comes from the index and not
        // from the marking.
        mark(enterTransfer(keys), {3, 1, 2}).press(keys::F2);
        if (com2) keys.press(keys::Down);
        // Keys while the upload runs are dropped, Esc and Space included.
        keys.press(keys::Enter).idle(2).press(keys::Space).press(keys::Esc).idle(WholeJob);
        // Checked inside the run, because the completion message is gone after the next key.
        keys.then([&] {
            EXPECT_EQ(textAt(20, 25, 17), "Up Load Completed");
            EXPECT_EQ(textAt(10, 18, 3), "004");
            EXPECT_EQ(textAt(13, 18, 3), "007");
            EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
            EXPECT_EQ(program->transfer.port, com2 ? devices::Port::Com2 : devices::Port::Com1);
            EXPECT_FALSE(program->channels.isOpen(1));
        });
        // The next key blanks the message, then moves the list.
        keys.press(keys::Down);
        EXPECT_FALSE(run());
        // Twenty blanks, three more than the message is long.
        EXPECT_EQ(textAt(20, 25, 20), std::string(20, ' '));
        EXPECT_EQ(textAt(10, 18, 3), "005");
        // In this form a bare carriage return ends a sentence; a line feed anywhere would fail the
        // comparison.
        EXPECT_EQ(receiver.received(),
                  "$GPWPL,3415.250,S,15112.500,E,001\r"
                  "$GPWPL,0000.000,N,00000.000,W,002\r"
                  "$GPWPL,0000.000,N,00000.000,W,003\r");
    }
}

// The program paces the upload as the line sends it, and the close gives
// up nothing: every byte reaches a reader at the line rate. At 115200 baud
// the 17,000 characters take 1.5 s.
TEST_F(Upload, AllFiveHundredMarkedAreSent) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // The receiver's rate in characters a second: 115200 baud at ten bits a character is 11520. It
    // has to agree with com1Speed below.
    Receiver receiver(11520);
    map.com1 = receiver.slavePath();
    map.com1Speed = "115200";
    // Ctrl+S marks the whole list in one key; the idle then has to outlast 500 sentences of 34
    // bytes.
    enterTransfer(keys).press(keys::CtrlS).press(keys::F2).press(keys::Enter).idle(WholeJob);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(20, 25, 17), "Up Load Completed");
    std::string expected;
    for (int n = 1; n <= library::WaypointTable::Size; ++n) {
        expected += "$GPWPL,0000.000,N,00000.000,W," + transfer_tests::numberText(n) + "\r";
    }
    EXPECT_EQ(receiver.received(), expected);
}

// Fills what a pseudo-terminal holds for its reader, from a second open of
// the program's side. The line takes more once it has moved what it holds
// along inside, so the filling goes on until a moment later it takes nothing.
void fillForAReaderWhoNeverComes(const std::string& slavePath) {
    // Non-blocking, so that a full line makes write fail instead of hanging the test; O_NOCTTY
    // keeps the terminal from becoming the test's controlling one.
    const int filler = ::open(slavePath.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_GE(filler, 0);
    const std::string block(1024, 'f');
    do {
        // Halves the block from 1024 down to 1, so the small writes take the room that the large
        // ones no longer fit into.
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(filler, block.data(), size) > 0) {
            }
        // Gives the line time to move its bytes along. If it then takes even one more byte, the
        // filling starts over.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (::write(filler, block.data(), 1) > 0);
    ::close(filler);
}

TEST_F(Upload, AReceiverThatTakesNothingFailsItWithTheReason) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // The test reads nothing from this terminal, unlike the Receiver of the other tests.
    testing_support::PseudoTerminal receiver;
    map.com1 = receiver.slavePath();
    // Has to come before the run: the one short sentence would otherwise fit into the terminal's
    // buffer and the upload would complete.
    fillForAReaderWhoNeverComes(receiver.slavePath());
    mark(enterTransfer(keys), {1}).press(keys::F2).press(keys::Enter).idle().then([&] {
        EXPECT_EQ(textAt(11, 21, 37), "The Up Load to COM1 did not complete.");
        EXPECT_EQ(textAt(15, 21, 35), "output not accepted for 10 seconds.");
    });
    // Esc leaves the failure screen; the state and the channel are checked after that, once the
    // run has ended.
    keys.press(keys::Esc).idle(2);
    EXPECT_FALSE(run());
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
    EXPECT_FALSE(program->channels.isOpen(1));
}

// The port is chosen as usual, and the message takes the place of the upload. The receiver is
// attached to show that not a single byte goes out.
TEST_F(Upload, WithoutMarksNothingIsSent) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    Receiver receiver;
    map.com1 = receiver.slavePath();
    enterTransfer(keys).press(keys::F2).press(keys::Enter).idle(3);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(20, 20, 24), "No waypoints selected...");
    EXPECT_EQ(textAt(21, 20, 23), "Select and try again...");
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
    EXPECT_EQ(receiver.received(), "");
}

TEST_F(Upload, CaptureWritesTernoDatAfreshWithCarriageReturnAndLineFeed) {
    dir.write("gpswpt.dat", libraryWith(recordLine(1, "3415.250S", "15112.500E", "TEST")));
    // Old contents that must be gone afterwards: the capture replaces the file and does not
    // append.
    dir.write("TERNO.DAT", "what an earlier run left\r\n");
    const std::string lines =
        "$GPWPL,3415.250,S,15112.500,E,001\r\n"
        "$GPWPL,0000.000,N,00000.000,W,500\r\n";
    // Alt+F captures straight from the list, without the port screen. 500 is marked before 1, yet
    // the file has them in index order.
    mark(enterTransfer(keys), {500, 1}).press(keys::AltF).idle(WholeJob).then([&] {
        EXPECT_EQ(textAt(20, 19, 26), "       FILE TERNO.DAT     ");
        EXPECT_EQ(contents(dir / "TERNO.DAT"), lines);
    });
    // A second capture starts the file again.
    keys.press(keys::AltF).idle(WholeJob);
    EXPECT_FALSE(run());
    // Still two lines after two captures; appending would have left four.
    EXPECT_EQ(contents(dir / "TERNO.DAT"), lines);
}

TEST_F(Upload, NmeaFormSendsEachWaypointByNameWithChecksumAndCrLf) {
    dir.write("gpswpt.dat", libraryWith(recordLine(1, "3415.250S", "15112.500E", "TEST")));
    // The form comes from the port map alone; the keys are those of a plain upload.
    map.upload = devices::UploadForm::Nmea;
    Receiver receiver;
    map.com1 = receiver.slavePath();
    mark(enterTransfer(keys), {3, 1}).press(keys::F2).press(keys::Enter).idle(WholeJob);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(20, 25, 17), "Up Load Completed");
    // Waypoint 1 goes by its name TEST. Waypoint 3 has none, so its number 003 stands in.
    EXPECT_EQ(receiver.received(),
              "$GPWPL,3415.250,S,15112.500,E,TEST*47\r\n"
              "$GPWPL,0000.000,N,00000.000,W,003*6A\r\n");
}

// Space marks 001 and Down moves on to 002. The top row is therefore 499, three before 002 with
// the wrap at 500, and 001 is highlighted one row above the cursor.
TEST_F(Upload, EscOnThePortScreenBringsBackThePageAndTheMarks) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    enterTransfer(keys)
        .press(keys::Space)
        .press(keys::Down)
        .press(keys::F2)
        .press(keys::Esc)
        .idle();
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(10, 18, 3), "499");
    EXPECT_EQ(textAt(12, 18, 3), "001");
    EXPECT_EQ(colourAt(12, 18), testing_support::Highlighted);
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
}

TEST_F(Upload, APortThatVanishesMidwayShowsItsScreenAndEscBringsBackTheList) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // Held in an optional so that the script can destroy the terminal in the middle of the upload.
    std::optional<testing_support::PseudoTerminal> receiver(std::in_place);
    map.com1 = receiver->slavePath();
    // Waypoints 1 and 10 lie on either side of the advance before index 7, so one sentence goes
    // out with the terminal there and the other finds it gone.
    mark(enterTransfer(keys), {1, 10}).press(keys::F2).press(keys::Enter).idle();
    // At the first page advance, after waypoint 1 went out.
    keys.then([&] { receiver.reset(); });
    keys.idle().then([&] {
        EXPECT_EQ(textAt(11, 21, 37), "The Up Load to COM1 did not complete.");
        EXPECT_EQ(textAt(15, 21, 20), "device disconnected.");
        EXPECT_EQ(textAt(12, 21, 34), "Make sure the correct COM port was");
        EXPECT_EQ(textAt(13, 21, 43), "selected and the serial cable is connected.");
        EXPECT_EQ(textAt(5, 18, 20), "Esc to Select Screen");
        EXPECT_EQ(textAt(6, 18, 21), std::string(20, '\xFE') + " ");
    });
    keys.press(keys::Esc).idle(2);
    EXPECT_FALSE(run());
    // Waypoint 010 is on the cursor row again and still marked, ready for another try.
    EXPECT_EQ(textAt(10, 18, 3), "007");
    EXPECT_EQ(textAt(13, 18, 3), "010");
    EXPECT_EQ(colourAt(13, 18), testing_support::Highlighted);
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
    EXPECT_FALSE(program->channels.isOpen(1));
    // The opposite of the failed capture in the next test, which ends with the recovery armed.
    EXPECT_FALSE(program->con.failures().armed());
}

TEST_F(Upload, ACaptureFileThatCannotBeWrittenShowsItsScreenAndKeepsTheMarks) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // A directory where TERNO.DAT should be: the capture cannot open it.
    std::filesystem::create_directory(dir / "TERNO.DAT");
    // No sentence can be written here, so the failure comes from opening the file and not from a
    // port.
    mark(enterTransfer(keys), {1, 10}).press(keys::AltF).idle().then([&] {
        // The same screen as for a port, but it names the file and gives advice about the disk
        // instead of the cable.
        EXPECT_EQ(textAt(11, 21, 42), "The Up Load to TERNO.DAT did not complete.");
        EXPECT_EQ(textAt(12, 21, 34), "Make sure the disk has room and is");
        EXPECT_EQ(textAt(13, 21, 20), "not write protected.");
        EXPECT_EQ(textAt(5, 18, 20), "Esc to Select Screen");
    });
    keys.press(keys::Esc).idle(2);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(13, 18, 3), "010");
    EXPECT_EQ(colourAt(13, 18), testing_support::Highlighted);
    // The write-protection recovery of the main menu's call is armed again.
    EXPECT_TRUE(program->con.failures().armed());
}

TEST_F(Upload, HiddenHelpStaysHiddenAfterLeavingForTheMainMenu) {
    dir.write("gpswpt.dat", library_tests::createdLibrary());
    // F1 hides the help and Esc goes back to the main menu; the second entry below belongs to the
    // same run, so the setting has to outlive the screen.
    enterTransfer(keys).press(keys::F1).press(keys::Esc);
    enterTransfer(keys).idle();
    EXPECT_FALSE(run());
    // The list heading shows that the transfer screen is up, so the blank row 3 means hidden help
    // and not another screen.
    EXPECT_EQ(textAt(8, 18, 3), "WP#");
    EXPECT_EQ(textAt(3, 11, 51), std::string(51, ' '));
    EXPECT_TRUE(program->transfer.helpHidden);
}

}  // namespace
