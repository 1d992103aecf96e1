/*
 * Draws the main menu, moves a highlight over its three items and starts the one picked with
 * Enter. runMainMenu reads keys in a loop, decides by highlightedItem what a key means, and leaves
 * by returning the Place that runProgram goes to next. The monitor item sets up F10 and hands over
 * to the port screen. The editor and the transfer screen run inside the call, after a library
 * check and a write test, and share channel 1 with that check.
 */
#include <string>

#include "console/frame.h"
#include "devices/files/file_names.h"
#include "library/library_editor.h"
#include "monitor/monitor.h"
#include "shell/screens.h"
#include "transfer/transfer_screen.h"

namespace shell {

using console::Black;
using console::LightBlue;
using console::Place;
using console::White;
using console::Yellow;
namespace keys = console::keys;

namespace {

struct MenuItem {
    int row;
    int column;
    const char* text;
};

// Items are numbered from 1 elsewhere, so item 1 is MenuItems[0]; printItem does not check the
// number. The spaces around a text widen its highlight by one cell at either end.
constexpr MenuItem MenuItems[] = {
    {9, 35, " Monitor GPS "},
    {11, 30, " Edit Waypoint Library "},
    {13, 26, " Select Waypoints for Transfer "},
};

constexpr const char* Hint = "Use arrow keys to select menu item, then press Enter";
constexpr const char* Notice = "TERNO - Copyright (c) 2026 The TERNO Developers";
constexpr int NoticeRow = 3;
constexpr int NoticeColumn = 21;

void printItem(Program& p, int item, bool highlighted) {
    const MenuItem& m = MenuItems[item - 1];
    if (highlighted)
        p.con.printAt(m.row, m.column, Black, White, m.text);
    else
        p.con.printAt(m.row, m.column, Yellow, LightBlue, m.text);
}

// Also drawn alone when the highlight wraps back to item 1: nothing is
// cleared first, so a notice on row 3 stays.
void drawMenuItems(Program& p) {
    printItem(p, 1, true);
    printItem(p, 2, false);
    printItem(p, 3, false);
    p.con.printAt(17, 16, Yellow, LightBlue, Hint);
    console::drawRun(p.con, 16, 15, 54, console::HorizontalLine, Yellow, LightBlue);
    console::drawRun(p.con, 18, 15, 54, console::HorizontalLine, Yellow, LightBlue);
    p.shell.noticeShown = false;
    // Must agree with the item just drawn as highlighted, since runMainMenu reads it to choose
    // what the next key does.
    p.shell.highlightedItem = 1;
    p.con.setColour(Yellow, LightBlue);
}

void drawMainMenu(Program& p) {
    p.con.clearScreen();
    console::paintScreen(p.con);
    console::drawFrame(p.con);
    drawMenuItems(p);
}

// `from` must be the item now highlighted, or two would show as chosen. Moves from 2 or 3 to item
// 1 go through drawMenuItems instead.
void moveHighlight(Program& p, int from, int to) {
    printItem(p, from, false);
    printItem(p, to, true);
    p.shell.highlightedItem = to;
    p.con.setColour(Yellow, LightBlue);
}

void toggleNotice(Program& p) {
    if (!p.shell.noticeShown) {
        p.con.printAt(NoticeRow, NoticeColumn, Yellow, LightBlue, Notice);
        p.shell.noticeShown = true;
        return;
    }
    // The notice is 47 characters long and starts at column 21, so it ends at column 67. The
    // blanks start at column 20, and 67 - 20 + 1 = 48 of them reach its last character.
    const int lastColumn = NoticeColumn + static_cast<int>(std::string(Notice).size()) - 1;
    p.con.printAt(NoticeRow, NoticeColumn - 1, Yellow, LightBlue,
                  std::string(lastColumn - (NoticeColumn - 1) + 1, ' '));
    p.shell.noticeShown = false;
}

Place exitProgram(Program& p, bool withHint) {
    if (withHint) {
        p.con.clearScreen();
        console::paintScreen(p.con);
        p.con.clearScreen();
        p.con.setColour(console::LightGrey, LightBlue);
        p.con.setCursor(1, 1);
        p.con.printLine("Type MANUAL for program info.");
    } else {
        p.con.setCursor(1, 1);
        p.con.clearScreen();
        console::paintScreen(p.con);
        p.con.clearScreen();
        p.con.setColour(console::LightGrey, LightBlue);
    }
    return Place::Exit;
}

Place startMonitorPath(Program& p) {
    auto& con = p.con;
    // The handler is set before the event is enabled, so that an F10 press finds it in place. It
    // refers to the console inside Program, which outlives this call.
    con.events().setEventHandler(console::EventSource::FunctionKey10,
                                 [&con] { monitor::f10Handler(con); });
    con.events().enableEvent(console::EventSource::FunctionKey10);
    return Place::MonitorPortScreen;
}

// Both library items first prove that GPSWPT.DAT opens and that the disk
// takes a new file.
void checkLibraryOpens(Program& p) {
    {
        console::ArmedRecovery missing(p.con.failures(), missingLibraryRecovery(p));
        p.channels.openChannel(1, devices::LibraryFileName, devices::Direction::Input);
    }
    p.channels.closeChannel(1);
}

// Leaves the write-protection recovery armed: it serves the whole editor or
// transfer screen that follows, whose caller disarms it.
void writeTest(Program& p) {
    // Armed before the file is made, so that a failure to make it meets this recovery. The scratch
    // file is left in place; runMainMenu removes it on its next entry.
    p.con.failures().armRecovery(writeProtectRecovery(p));
    p.channels.makeScratchFile();
}

Place startEditorPath(Program& p) {
    p.con.setColour(Yellow, LightBlue);
    p.channels.closeChannel(1);
    checkLibraryOpens(p);
    writeTest(p);
    // The write-protection recovery stays armed for the whole editor.
    library::EditWaypointLibrary(p.con, p.channels, p.waypoints, library::MainEditor);
    p.channels.closeChannel(1);
    p.con.failures().disarmRecovery();
    return Place::MainMenu;
}

Place startTransferPath(Program& p) {
    auto& t = p.transfer;
    p.channels.closeChannel(1);
    checkLibraryOpens(p);
    // Starts the visit afresh, without what an earlier one left in the context. The marks and the
    // chosen route in Program are not reset here.
    t.transferState = transfer::TransferState::Idle;
    t.routeState = transfer::RouteState::None;
    t.allMarked = false;
    writeTest(p);
    // The write-protection recovery stays armed for the whole transfer screen.
    transfer::runTransferScreen(p.con, p.channels, p.waypoints, p.transferMarks, p.transferRoute,
                                t);
    p.channels.closeChannel(1);
    p.con.failures().disarmRecovery();
    // The transfer screen leaves its request in transferState. After a port is chosen or
    // cancelled, that screen is called again through callTransferScreen, without a second library
    // check or write test.
    switch (t.transferState) {
        case transfer::TransferState::PrintRequested:
            p.channels.closeChannel(1);
            return Place::PrinterPortScreen;
        case transfer::TransferState::UploadRequested:
            return Place::UploadPortScreen;
        default:
            p.channels.closeChannel(1);
            return Place::MainMenu;
    }
}

}  // namespace

Place runMainMenu(Program& p) {
    // Every way back from the editor or the transfer screen ends here: Esc,
    // a failure's screen, a print stopped with Esc.
    if (p.channels.scratchFileMade()) p.channels.removeScratchFile();
    drawMainMenu(p);
    for (;;) {
        const console::Key key = p.con.readKey();
        if (key.isEmpty()) continue;
        switch (p.shell.highlightedItem) {
            case 1:
                if (key == keys::AltO)
                    toggleNotice(p);
                else if (key == keys::Esc)
                    return exitProgram(p, true);
                else if (key == keys::Enter)
                    return startMonitorPath(p);
                else if (key == keys::Down)
                    moveHighlight(p, 1, 2);
                else if (key == keys::Up)
                    moveHighlight(p, 1, 3);
                break;
            case 2:
                if (key == keys::Esc)
                    return exitProgram(p, false);
                else if (key == keys::Enter)
                    return startEditorPath(p);
                else if (key == keys::Up)
                    drawMenuItems(p);
                else if (key == keys::Down)
                    moveHighlight(p, 2, 3);
                break;
            // Item 3, as highlightedItem holds 1 to 3. Down wraps to item 1 by the redraw.
            default:
                if (key == keys::Esc)
                    return exitProgram(p, false);
                else if (key == keys::Enter)
                    return startTransferPath(p);
                else if (key == keys::Up)
                    moveHighlight(p, 3, 2);
                else if (key == keys::Down)
                    drawMenuItems(p);
                break;
        }
    }
}

}  // namespace shell
