// Route upload: the route number screen and its wrap rules, the route
// sentence, and routes sent through the shell's port screen.
#include "transfer/route_upload.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "transfer_test_support.h"

namespace {

using library_tests::contents;
using transfer_tests::mark;
using transfer_tests::Receiver;
using transfer_tests::repeat;
using transfer_tests::WholeJob;
namespace keys = console::keys;

using RouteNumberScreen = transfer_tests::TransferScreenFixture;

// As the shell calls the screen after F7 and a serial port choice.
void routeAsked(transfer::TransferContext& t) {
    // Both values are needed: UploadRequested with RouteState::None is what F2 leaves for a plain
    // upload, and Asked is what makes it the route number screen.
    t.transferState = transfer::TransferState::UploadRequested;
    t.routeState = transfer::RouteState::Asked;
}

TEST_F(RouteNumberScreen, Layout) {
    routeAsked(t);
    // No key is queued, so the screen is drawn in full and the script runs out at its first key
    // read, which call() reports as false.
    ASSERT_FALSE(call());
    using testing_support::Highlighted;
    using testing_support::Normal;
    expectCells(testing_support::frameCells("Esc to Select Screen"));
    expectCells({
        {6, 38, " ", Normal},
        {6, 11, "\xDB", Normal},
        {9, 33, "COMPLETE ROUTE", Normal},
        {10, 32, std::string(17, '\xC4'), Normal},
        {11, 32, "ROUTE NUMBER ", Normal},
        {11, 45, " 01 ", Highlighted},
        {13, 14, std::string(56, '\xC4'), Normal},
        {14, 14, "        Up/Down arrow keys change ROUTE NUMBER", Normal},
        {15, 14, std::string(26, ' ') + "\x04\x04\x04 ", Normal},
        {16, 15, "        Twenty waypoints per route - maximum", Normal},
        {17, 14, std::string(56, '\xC4'), Normal},
        {20, 51, "Enter to Upload", Normal},
        {21, 51, std::string(15, '\xFE'), {7, 9}},
    });
    // Cells were drawn in other colours too; the console's own colour has to be Normal again
    // afterwards.
    EXPECT_EQ(con->screen().colour(), Normal);
}

TEST_F(RouteNumberScreen, KeysChangeTheNumberWithinOneToNinetyNine) {
    struct Case {
        std::vector<console::Key> presses;
        const char* shown;
    };
    // Up and Down step by 1, PgUp and PgDn by 5, and a result outside 1 to 99 is brought back by
    // 99 rather than stopped at the end. From 97, PgDn gives 102 and so 03; from 3, PgUp gives -2
    // and so 97; from 5 it gives 0 and so 99. Home returns to 01, and the other keys listed leave
    // the number alone.
    const Case cases[] = {
        {{}, "01"},
        {{keys::Up}, "99"},
        {{keys::Up, keys::Down}, "01"},
        {{keys::Down}, "02"},
        {{keys::Up, keys::Up, keys::Up, keys::PgDn}, "03"},
        {{keys::Up, keys::PgDn}, "05"},
        {{keys::PgDn}, "06"},
        {{keys::Down, keys::Down, keys::PgUp}, "97"},
        {{keys::Down, keys::Down, keys::Down, keys::Down, keys::PgUp}, "99"},
        {{keys::PgUp, keys::PgUp}, "90"},
        {{keys::PgDn, keys::Down, keys::Home}, "01"},
        {{keys::Down, keys::Tab}, "02"},
        // "!" is code 33 without the extended prefix, unlike Alt+F.
        {{keys::Down, console::Key::character('!')}, "02"},
        {{keys::Down, keys::Left, keys::End, keys::Space}, "02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Only the two states are set again, not route, which still holds the number of the case
        // before. Each case counts from 01 all the same, so the screen itself has to start the
        // number over when a route is asked for.
        routeAsked(t);
        for (console::Key key : c.presses) keys.press(key);
        ASSERT_FALSE(call());
        EXPECT_EQ(textAt(11, 45, 4), std::string(" ") + c.shown + " ");
        EXPECT_EQ(textAt(9, 33, 14), "COMPLETE ROUTE");
        // None of these keys leaves the screen, so the route is still being asked for when the
        // script ends.
        EXPECT_EQ(t.routeState, transfer::RouteState::Asked);
    }
}

TEST_F(RouteNumberScreen, EnterAndAltFConfirmEscCancels) {
    struct Case {
        console::Key key;
        transfer::RouteState routeState;
        transfer::TransferState transferState;  // after the list came back
    };
    const Case cases[] = {
        {keys::Enter, transfer::RouteState::Confirmed, transfer::TransferState::Idle},
        {keys::AltF, transfer::RouteState::Confirmed, transfer::TransferState::Idle},
        {keys::Esc, transfer::RouteState::None, transfer::TransferState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key.code()));
        routeAsked(t);
        // A top index other than the 498 of a fresh start, so that the Esc case can tell a page
        // brought back from one started anew.
        t.savedTopIndex = 100;
        keys.press(keys::Down).press(keys::Down).press(c.key).idle();
        ASSERT_FALSE(call());
        EXPECT_EQ(t.routeState, c.routeState);
        EXPECT_EQ(t.transferState, c.transferState);
        // Two Downs from 01. Esc leaves this number in place as well; what cancels the route is
        // routeState going back to None.
        EXPECT_EQ(route.routeNumber, 3);
        EXPECT_EQ(textAt(8, 18, 3), "WP#");
        if (c.key == keys::Esc) {
            EXPECT_EQ(numberOn(10), "100");
            continue;
        }
        EXPECT_EQ(route.routeKind, "C");
        // Nothing is marked: the job is refused and nothing is captured.
        EXPECT_EQ(textAt(20, 20, 24), "No waypoints selected...");
        EXPECT_FALSE(dir.holds("TERNO.DAT"));
    }
}

TEST(RouteSentence, CarriesEveryMarkedWaypointInIndexOrder) {
    library::WaypointTable waypoints;
    transfer::MarkTable marks;
    marks.flip(3);
    marks.flip(1);
    // Marked as 3 then 1 but listed as 001,003: the order comes from the table, not from the
    // marking.
    EXPECT_EQ(transfer::routeSentence(marks, waypoints, {12, "C"}), "$GPRTE,1,1,C,12,001,003");
    for (int index = 4; index <= 20; ++index) marks.flip(index);
    // flip would unmark an index already marked, so 1 and 3 are left out here and 2 is added to
    // make exactly twenty.
    marks.flip(2);
    // "$GPRTE,1,1,C,05" is 15 characters and twenty times ",nnn" is 80, which makes 95. The route
    // number therefore takes two digits even below 10, and this form stays one sentence however
    // long it gets.
    EXPECT_EQ(transfer::routeSentence(marks, waypoints, {5, "C"}).size(), 95u);
}

// The program on the created library, with a receiver on COM1.
struct RouteUpload : testing_support::ProgramFixture {
    RouteUpload() {
        dir.write("gpswpt.dat", library_tests::createdLibrary());
        // The receiver is a member and so already built when this body runs, which makes its path
        // ready to map.
        map.com1 = receiver.slavePath();
    }

    Receiver receiver;
};

console::ScriptedKeys& enterTransfer(console::ScriptedKeys& script) {
    return script.press(keys::Up).press(keys::Enter);
}

std::vector<int> firstWaypoints(int count) {
    std::vector<int> indexes;
    for (int index = 1; index <= count; ++index) indexes.push_back(index);
    return indexes;
}

// Outside the NMEA form a route goes out once for each marked waypoint, so the expected text is
// one sentence this many times over.
std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

TEST_F(RouteUpload, TheRouteSentenceIsSentOncePerMarkedWaypoint) {
    std::string twenty = "$GPRTE,1,1,C,01";
    for (int n = 1; n <= 20; ++n) twenty += "," + transfer_tests::numberText(n);
    struct Case {
        std::vector<int> marked;
        std::vector<console::Key> routeKeys;
        std::string sentence;
    };
    const Case cases[] = {
        {{1}, {keys::Down, keys::Down, keys::Down, keys::Down}, "$GPRTE,1,1,C,05,001"},
        {{3, 1}, {keys::PgDn, keys::PgDn, keys::Down}, "$GPRTE,1,1,C,12,001,003"},
        {firstWaypoints(20), {}, twenty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // received() stops the reading thread for good, so a receiver serves one case only; the
        // next gets its own, mapped to COM1 before the program runs.
        Receiver fresh;
        map.com1 = fresh.slavePath();
        keys = console::ScriptedKeys();
        // The first Enter takes the serial port on offer. The keys after it act on the route
        // number, and one more Enter confirms it.
        mark(enterTransfer(keys), c.marked).press(keys::F7).press(keys::Enter);
        for (console::Key key : c.routeKeys) keys.press(key);
        keys.press(keys::Enter).idle(WholeJob);
        EXPECT_FALSE(run());
        EXPECT_EQ(textAt(20, 25, 17), "Up Load Completed");
        EXPECT_EQ(program->transfer.routeState, transfer::RouteState::None);
        // Over the port a sentence ends in CR alone, while the same sentence in TERNO.DAT ends in
        // CR LF.
        EXPECT_EQ(fresh.received(), repeated(c.sentence + "\r", static_cast<int>(c.marked.size())));
    }
}

TEST_F(RouteUpload, MoreThanTwentyMarksAreRefusedAndTheRouteStaysPendingWithItsNumber) {
    mark(enterTransfer(keys), firstWaypoints(21)).press(keys::F7).press(keys::Enter);
    // Six Downs from 01 choose route 07. The messages are read here because the keys that follow
    // replace them.
    repeat(keys, keys::Down, 6).press(keys::Enter).idle().then([&] {
        EXPECT_EQ(textAt(20, 20, 23), "Maximum of 20 Waypoints");
        EXPECT_EQ(textAt(21, 20, 23), "For Route Up Load......");
        EXPECT_EQ(textAt(22, 20, 23), "Select - and try again.");
        // Confirmed while the transfer is Idle is what a pending route looks like: the next upload
        // or capture takes it up without asking for a number again.
        EXPECT_EQ(program->transfer.routeState, transfer::RouteState::Confirmed);
        EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
    });
    // Printed meanwhile, then one mark less and into the capture file: the
    // route still has the number chosen for it.
    keys.press(keys::F3).press(keys::Enter).idle(WholeJob);
    // Home puts 001 back on the pointer row and Space unmarks it, which leaves 2 to 21, just the
    // twenty allowed. Alt+F is pressed on the list itself, so no number screen comes between.
    keys.press(keys::Home).press(keys::Space).press(keys::AltF).idle(WholeJob);
    EXPECT_FALSE(run());
    std::string route = "$GPRTE,1,1,C,07";
    for (int n = 2; n <= 21; ++n) route += "," + transfer_tests::numberText(n);
    EXPECT_EQ(contents(dir / "TERNO.DAT"), repeated(route + "\r\n", 20));
    // The third line of the refusal has to be wiped once a job goes through.
    EXPECT_EQ(textAt(22, 20, 23), std::string(23, ' '));
    EXPECT_EQ(colourAt(22, 20), (console::Colour{0, 9}));
    EXPECT_EQ(program->transfer.routeState, transfer::RouteState::None);
    EXPECT_EQ(receiver.received(), "");
}

TEST_F(RouteUpload, EscOnTheRouteNumberScreenBringsBackThePageAndSendsNothing) {
    enterTransfer(keys).press(keys::Space).press(keys::Down).press(keys::F7).press(keys::Enter);
    keys.press(keys::Down).press(keys::Esc).idle(2);
    EXPECT_FALSE(run());
    // Down moved the top from 498 to 499 before F7, so this is the page F7 was pressed on and not
    // a fresh start.
    EXPECT_EQ(textAt(10, 18, 3), "499");
    // With 499 on top, 001 stands on row 12; its highlight shows that the mark outlives the
    // cancelled route.
    EXPECT_EQ(colourAt(12, 18), (console::Colour{0, 15}));
    EXPECT_EQ(program->transfer.routeState, transfer::RouteState::None);
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
    EXPECT_EQ(receiver.received(), "");
}

TEST_F(RouteUpload, AltFOnTheRouteNumberScreenCapturesTheRoute) {
    mark(enterTransfer(keys), {1, 3}).press(keys::F7).press(keys::Enter);
    // The typed "!" must be passed over: taken for Alt+F, it would confirm route 01 before Down is
    // read.
    keys.type("!").press(keys::Down).press(keys::AltF).idle(WholeJob);
    EXPECT_FALSE(run());
    EXPECT_EQ(contents(dir / "TERNO.DAT"), repeated("$GPRTE,1,1,C,02,001,003\r\n", 2));
    EXPECT_EQ(textAt(20, 26, 14), "FILE TERNO.DAT");
    // A port was chosen on the way here, yet Alt+F sends the route to the file alone.
    EXPECT_EQ(receiver.received(), "");
}

// Over the port and into the capture file alike: once, not once per
// waypoint, the names as the IDs.
TEST_F(RouteUpload, NmeaFormSendsTheRouteOnceWithChecksumAndCrLf) {
    dir.write("gpswpt.dat", transfer_tests::libraryWith(library_tests::recordLine(
                                1, "5038.200N", "00138.900W", "NEEDLES FAIRWAY")));
    map.upload = devices::UploadForm::Nmea;
    // Takes the place of the fixture's receiver by name within this test, so COM1 has to be mapped
    // again to its path.
    Receiver receiver;
    map.com1 = receiver.slavePath();
    mark(enterTransfer(keys), {1, 3}).press(keys::F7).press(keys::Enter);
    keys.press(keys::Enter).idle(WholeJob);
    // A second job in the same run: the marks are still set, while the number starts over at 01,
    // so one Down makes it 02.
    keys.press(keys::F7).press(keys::Enter).press(keys::Down).press(keys::AltF).idle(WholeJob);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(20, 26, 14), "FILE TERNO.DAT");
    // 003 has a blank name and goes by its number. The two checksums differ as the route digits
    // do: "1" XOR "2" is 03, and 06 XOR 03 is 05.
    EXPECT_EQ(receiver.received(), "$GPRTE,1,1,C,01,NEEDLES FAIRWAY,003*06\r\n");
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "$GPRTE,1,1,C,02,NEEDLES FAIRWAY,003*05\r\n");
}

}  // namespace
