// The selection screen called directly: its table to the cell, the
// circular page under every navigation key, marking and the help lines.
#include <gtest/gtest.h>

#include "transfer/list_page.h"
#include "transfer_test_support.h"

namespace {

using console::Colour;
using transfer::RouteState;
using transfer::TransferState;
namespace keys = console::keys;

using testing_support::Highlighted;
using testing_support::Normal;
// Calls the transfer screen without the program around it and compares its cells, the marks and
// the context with what the keys should have made of them. Keys are queued first; call() then
// returns false when the script runs out with the screen still waiting, and true when a key has
// ended the screen. Marks and context belong to the fixture and outlast a call, so a test that
// loops over cases sets the context again for each, while the help test relies on it being kept.
constexpr Colour Underline{7, 9};
// The blank after an underline, on black.
constexpr Colour Shadow{7, 0};

using TransferScreen = transfer_tests::TransferScreenFixture;

TEST_F(TransferScreen, AFreshStartDrawsTheScreenTableAndWaypointOneOnThePointerRow) {
    ASSERT_FALSE(call());
    expectCells(testing_support::frameCells("Esc to Main Menu"));
    expectCells({
        {6, 34, " ", Shadow},
        {6, 11, "\xDB", Normal},
        {19, 72, "\xDB", Normal},
        {3, 11, "Use Up/Dn arrow and PgUp/PgDn keys to change Wpt's", Underline},
        {2, 11, "SpaceBar Selects/Deselects individual waypoints", Underline},
        {1, 11, "Ctl+S keys Selects/Deselects all waypoints", Underline},
        {21, 49, "F1 to Toggle Help", Normal},
        {19, 49, "F3 to Print", Normal},
        {20, 49, "F2 to Up Load", Normal},
        {22, 49, "F7 to Up Load as Route", Normal},
        {23, 49, std::string(22, '\xFE'), Underline},
        {23, 71, " ", Shadow},
        {9, 16, "\xC3\xC4\xC4\xC4\xC4\xC4\xC1", Normal},
        {9, 34, "\xC1", Normal},
        {9, 47, "\xC1", Normal},
        {9, 67, "\xC4\xB4", Normal},
        {10, 16, "\xB3", Normal},
        {16, 68, "\xB3", Normal},
        {17, 16, "\xC0\xC4", Normal},
        {17, 67, "\xC4\xD9", Normal},
        {13, 15, "\x10", Normal},
        {13, 69, "\x11", Normal},
        {8, 18, "WP#", Normal},
        {8, 27, "Lat", Normal},
        {8, 39, "Lon", Normal},
        {8, 55, "Name", Normal},
        {13, 17, " 001   0000.000N   00000.000W                     ", Normal},
    });
    // Row 13, the fourth of seven, is the pointer row. A top of 498 puts 001 there: 498 + 3 is
    // 501, which wraps past 500 to 1.
    const char* numbers[] = {"498", "499", "500", "001", "002", "003", "004"};
    for (int row = 10; row <= 16; ++row) EXPECT_EQ(numberOn(row), numbers[row - 10]);
    EXPECT_EQ(t.transferState, TransferState::Idle);
}

TEST_F(TransferScreen, EveryNavigationKeyMovesTheWholeCircularPage) {
    struct Case {
        console::Key key;
        int before;
        int after;
    };
    // The numbers are the waypoint on the top row. PgDn adds 7, so 497 becomes 504 and wraps to 4;
    // PgUp takes 7 away, so 3 becomes -4 and wraps to 496. Home goes to 498 from wherever the page
    // is, and Space and unknown keys leave it where it was.
    const Case cases[] = {
        {keys::Down, 498, 499}, {keys::Down, 500, 1},   {keys::Up, 498, 497},
        {keys::Up, 1, 500},     {keys::PgDn, 497, 4},   {keys::PgDn, 1, 8},
        {keys::PgUp, 3, 496},   {keys::PgUp, 498, 491}, {keys::Home, 250, 498},
        {keys::Home, 498, 498}, {keys::Space, 7, 7},    {console::Key::character('x'), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key.code()) << " on top " << c.before);
        // A cancelled port choice brings the page back from savedTopIndex.
        t.transferState = TransferState::SerialChoiceCancelled;
        t.savedTopIndex = c.before;
        keys.idle().press(c.key);
        ASSERT_FALSE(call());
        EXPECT_EQ(numberOn(10), transfer_tests::numberText(c.after));
        // The pointer row has to follow the top row across the wrap as well: with 499 on top it
        // shows 002.
        EXPECT_EQ(numberOn(13), transfer_tests::numberText(transfer::circularIndex(c.after + 3)));
        // The cancelled state is used up by the call, which is why each pass sets it again.
        EXPECT_EQ(t.transferState, TransferState::Idle);
    }
}

TEST_F(TransferScreen, SpaceMarksThePointerWaypointsNumberCellOnly) {
    keys.press(keys::Space).then([&] {
        EXPECT_TRUE(marks.isMarked(1));
        EXPECT_EQ(marks.count(), 1);
        EXPECT_EQ(t.savedTopIndex, 498);
        EXPECT_EQ(textAt(13, 17, 5), " 001 ");
        // Columns 17 to 21 are the number with its blanks; the position and name on the same row
        // keep the normal colour.
        for (int column = 17; column <= 21; ++column) EXPECT_EQ(colourAt(13, column), Highlighted);
        for (int column = 22; column <= 66; ++column) EXPECT_EQ(colourAt(13, column), Normal);
        EXPECT_EQ(colourAt(12, 18), Normal);
        EXPECT_EQ(con->screen().colour(), Normal);
    });
    // Drawn marked on another row, and unmarked by a second Space.
    keys.press(keys::Up).then([&] {
        // Up makes 497 the top, which moves 001 from row 13 to row 14. Its highlight goes with the
        // waypoint, not with the row.
        EXPECT_EQ(colourAt(14, 18), Highlighted);
        EXPECT_EQ(textAt(14, 24, 9), "0000.000N");
        EXPECT_EQ(colourAt(14, 24), Normal);
    });
    // Down first, to bring 001 back under the pointer; Space would otherwise mark 500 instead of
    // unmarking 001.
    keys.press(keys::Down).press(keys::Space);
    ASSERT_FALSE(call());
    EXPECT_EQ(marks.count(), 0);
    EXPECT_EQ(colourAt(13, 18), Normal);
}

TEST_F(TransferScreen, MarkAllGoesByAllMarkedAlone) {
    struct Case {
        std::vector<console::Key> presses;
        int marked;
        bool allMarked;
    };
    // Ctrl+S looks at allMarked and not at the count. After Ctrl+S and Space 499 are marked but
    // allMarked is still true, so the next Ctrl+S clears them; after Space alone it is false, so
    // Ctrl+S marks all 500.
    const Case cases[] = {
        {{keys::CtrlS}, 500, true},
        {{keys::CtrlS, keys::CtrlS}, 0, false},
        {{keys::CtrlS, keys::Space}, 499, true},
        {{keys::CtrlS, keys::Space, keys::CtrlS}, 0, false},
        {{keys::Space, keys::CtrlS}, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        t = {};
        for (console::Key key : c.presses) keys.press(key);
        ASSERT_FALSE(call());
        EXPECT_EQ(marks.count(), c.marked);
        EXPECT_EQ(t.allMarked, c.allMarked);
        // Row 10 holds 498, which Space never touches here, so it stays highlighted even with 499
        // marked.
        EXPECT_EQ(colourAt(10, 18), c.marked == 0 ? Normal : Highlighted);
    }
}

TEST_F(TransferScreen, F1HidesAndShowsTheHelpLines) {
    keys.press(keys::F1);
    ASSERT_FALSE(call());
    EXPECT_TRUE(t.helpHidden);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(textAt(row, 10, 56), std::string(55, ' ') + " ");
        EXPECT_EQ(colourAt(row, 10), (Colour{0, 9}));
    }
    EXPECT_EQ(con->screen().colour(), Normal);

    // A later call draws the screen without them; F1 brings them back.
    t.transferState = TransferState::PrinterChoiceCancelled;
    keys.idle();
    ASSERT_FALSE(call());
    EXPECT_EQ(textAt(3, 11, 51), std::string(51, ' '));
    keys.press(keys::F1);
    ASSERT_FALSE(call());
    EXPECT_FALSE(t.helpHidden);
    EXPECT_EQ(textAt(1, 11, 42), "Ctl+S keys Selects/Deselects all waypoints");
    EXPECT_EQ(colourAt(2, 11), Underline);
}

TEST_F(TransferScreen, JobKeysSaveThePageAndReturn) {
    struct Case {
        console::Key key;
        TransferState transferState;
        RouteState routeState;
    };
    // Each case starts with a confirmed route pending. F2 drops it for a plain upload and F7 asks
    // for a new one, while F3 and Esc leave it alone.
    const Case cases[] = {
        {keys::F2, TransferState::UploadRequested, RouteState::None},
        {keys::F7, TransferState::UploadRequested, RouteState::Asked},
        // printing leaves a pending route as it is
        {keys::F3, TransferState::PrintRequested, RouteState::Confirmed},
        {keys::Esc, TransferState::Idle, RouteState::Confirmed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key.code()));
        // Put there for every case so that its removal can be seen: Esc has to delete the file,
        // and the job keys have to leave it.
        dir.write("GPTST.DAT", "");
        t = {};
        t.routeState = RouteState::Confirmed;
        keys.press(keys::PgUp).press(c.key);
        // True, unlike in the tests above: these keys hand control back to the caller with keys or
        // none left in the script.
        ASSERT_TRUE(call());
        EXPECT_EQ(t.transferState, c.transferState);
        EXPECT_EQ(t.routeState, c.routeState);
        if (c.key == keys::Esc) {
            EXPECT_FALSE(dir.holds("GPTST.DAT"));
            continue;
        }
        // PgUp took the top from 498 to 491, and that is the page a job has to find again
        // afterwards.
        EXPECT_EQ(t.savedTopIndex, 491);
        EXPECT_TRUE(dir.holds("GPTST.DAT"));
    }
}

}  // namespace
