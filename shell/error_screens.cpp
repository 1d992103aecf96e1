#include <string>
#include <vector>

#include "console/frame.h"
#include "console/message_screen.h"
#include "devices/files/file_names.h"
#include "library/library_file.h"
#include "shell/screens.h"

namespace shell {

using console::MessageLine;
using console::Place;

namespace {

constexpr int MessageColumn = 21;

// The screen's own lines, then the cause on `row` and the failure's advice,
// where it has one, under it.
std::vector<MessageLine> withCause(std::vector<MessageLine> lines, const console::Failure& failure,
                                   int row, int column = MessageColumn) {
    lines.push_back(
        {row, column, console::causeLine(failure, console::FramedMessage.widthFrom(column))});
    if (!failure.advice().empty()) lines.push_back({row + 1, column, console::adviceLine(failure)});
    return lines;
}

// The printer's advice after `attempt`, then the device, file or queue the
// port leads to and the reason: a missing directory, a refused device or a
// missing queue is no matter of paper.
std::vector<MessageLine> printerLines(const std::string& attempt, const console::Failure& failure) {
    return withCause({{11, 21, attempt},
                      {12, 21, "Make sure the printer is turned on."},
                      {13, 21, "Also, insure it is on line and not "},
                      {14, 21, "out of paper."}},
                     failure, 16);
}

}  // namespace

// The device and the system's reason go under the advice: a port that is
// missing, held by another program, refused to the user or the program's own
// terminal each asks for another fix.
console::Recovery serialOpenRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        console::drawFramedMessage(
            p.con, true, "Esc to Previous Screen",
            withCause({{11, 21, "The attempt to open " + p.shell.serialPortName + " failed."},
                       {12, 21, "Make sure the correct COM port was"},
                       {13, 21, "selected and the serial cable is connected."}},
                      failure, 15));
        console::waitForEsc(p.con);
        if (p.shell.serialReturnPoint == SerialReturnPoint::UploadPortScreen)
            return Place::UploadPortScreen;
        p.con.clearScreen();
        console::paintScreen(p.con);
        return Place::MonitorPortScreen;
    };
}

console::Recovery printerOpenRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        console::drawFramedMessage(
            p.con, true, "Esc to Previous Screen",
            printerLines("The attempt to open " + p.shell.printerPortName + " failed.", failure));
        console::waitForEsc(p.con);
        p.transfer.transferState = transfer::TransferState::PrintRequested;
        return Place::PrinterPortScreen;
    };
}

console::Recovery printerSendRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        p.con.failures().disarmRecovery();
        console::drawFramedMessage(
            p.con, true, "Esc to Main Menu",
            printerLines("The attempt to print on " + p.shell.printerPortName + " failed.",
                         failure));
        console::waitForEsc(p.con);
        return Place::MainMenu;
    };
}

// Where the library was looked for: the program may run in another
// directory than the user thinks. This screen and the write-protection
// screen clear in the colour in force and do not paint.
console::Recovery missingLibraryRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        // A library that is there but would not open is no matter of making one.
        std::error_code unreadable;
        if (devices::filesNamed(p.channels.deviceMap().directory, devices::LibraryFileName,
                                unreadable)
                .empty() &&
            !unreadable)
            p.shell.libraryMissing = true;
        console::drawFramedMessage(
            p.con, false, "Esc to Main Menu",
            withCause({{11, 19, "-  Could not open waypoint file GPSWPT.DAT  -"},
                       {12, 18, "All program files must be in the same directory."}},
                      failure, 14, 18));
        console::waitForEsc(p.con);
        return Place::MainMenu;
    };
}

console::Recovery writeProtectRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        // A library that ends early or is open in another editor is no matter of
        // write protection.
        if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure))
            console::drawFramedMessage(p.con, false, "Esc to Main Menu",
                                       {{11, 21, shortLibrary->summary()},
                                        {12, 21, "The file was left as it is."},
                                        {14, 21, "Make a full library with terno-create and copy"},
                                        {15, 21, "the waypoints into it."}});
        else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure))
            console::drawFramedMessage(
                p.con, false, "Esc to Main Menu",
                {{11, 21, inUse->summary()}, {12, 21, "The file was left as it is."}});
        else
            console::drawFramedMessage(
                p.con, false, "Esc to Main Menu",
                withCause({{11, 21, "Write protect error detected."},
                           {12, 21, "Please defeat write protection and try again."}},
                          failure, 14));
        console::waitForEsc(p.con);
        return Place::MainMenu;
    };
}

Place showUnrecoveredFailure(Program& p, const console::Failure& failure) {
    // Nothing may interrupt this screen, and the main menu starts afresh.
    p.con.events().disableAll();
    p.con.failures().disarmRecovery();
    try {
        p.channels.closeAllChannels();
    } catch (const console::Failure&) {
        // What failed is already on its way to the screen.
    }
    console::drawFramedMessage(p.con, true, "Esc to Main Menu",
                               {{11, 21, "The attempt to " + failure.operation() + " failed."},
                                {12, 21, console::reasonLine(failure)}});
    console::waitForEsc(p.con);
    return Place::MainMenu;
}

}  // namespace shell
