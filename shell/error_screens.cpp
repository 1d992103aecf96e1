#include <string>
#include <string_view>
#include <vector>

#include "console/frame.h"
#include "library/library_file.h"
#include "shell/screens.h"

namespace shell {

using console::Blue;
using console::Place;
using console::Yellow;

namespace {

struct MessageLine {
    int row;
    int column;
    std::string text;
};

// The frame, the footer over "Esc to Exit" and the message lines. The
// missing-library and write-protection screens clear in the colour in force
// and do not paint.
void drawErrorScreen(Program& p, bool paint, const char* footer,
                     const std::vector<MessageLine>& lines) {
    auto& con = p.con;
    con.clearScreen();
    if (paint) console::paintScreen(con);
    console::drawFrame(con);
    console::drawFooter(con, footer);
    for (const MessageLine& line : lines) {
        con.printAt(line.row, line.column, Yellow, Blue, "");
        con.printLine(line.text);
    }
    con.setColour(Yellow, Blue);
}

// Messages end one blank short of the frame's right bar, so that no system
// reason runs into it.
constexpr int RightBar = 72;
constexpr int MessageColumn = 21;

std::size_t widthFrom(int column) {
    return static_cast<std::size_t>(RightBar - 1 - column);
}

std::string fitted(std::string text, int column = MessageColumn) {
    if (text.size() > widthFrom(column)) text.resize(widthFrom(column));
    return text;
}

// "/dev/ttyS1: No such file or directory.": what failed on this machine and
// why. A path too long for the row loses its start, as its end names the
// device or file.
std::string causeLine(const console::Failure& failure, int column) {
    const std::string reason = failure.reason() + ".";
    if (failure.subject().empty()) return fitted(reason, column);
    constexpr std::string_view Cut = "...";
    const std::size_t width = widthFrom(column);
    const std::size_t room = width > reason.size() + 2 ? width - reason.size() - 2 : 0;
    std::string subject = failure.subject();
    if (subject.size() > room) {
        const std::size_t kept = room > Cut.size() ? room - Cut.size() : 0;
        subject = std::string(Cut) + subject.substr(subject.size() - kept);
    }
    return fitted(subject + ": " + reason, column);
}

// The screen's own lines, then the cause on `row` and the failure's advice,
// where it has one, under it.
std::vector<MessageLine> withCause(std::vector<MessageLine> lines, const console::Failure& failure,
                                   int row, int column = MessageColumn) {
    lines.push_back({row, column, causeLine(failure, column)});
    if (!failure.advice().empty())
        lines.push_back({row + 1, column, fitted(failure.advice(), column)});
    return lines;
}

}  // namespace

void waitForEsc(console::Console& con) {
    while (con.readKey() != console::keys::Esc) {
    }
}

// The device and the system's reason go under the advice: a port that is
// missing, held by another program, refused to the user or the program's own
// terminal each asks for another fix.
console::Recovery serialOpenRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        drawErrorScreen(
            p, true, "Esc to Previous Screen",
            withCause({{11, 21, "The attempt to open " + p.shell.serialPortName + " failed."},
                       {12, 21, "Make sure the correct COM port was"},
                       {13, 21, "selected and the serial cable is connected."}},
                      failure, 15));
        waitForEsc(p.con);
        if (p.shell.serialReturnPoint == SerialReturnPoint::UploadPortScreen)
            return Place::UploadPortScreen;
        p.con.clearScreen();
        console::paintScreen(p.con);
        return Place::MonitorPortScreen;
    };
}

// Under the advice, the device or file the port leads to and the system's
// reason: a missing directory or a refused device is no matter of paper.
console::Recovery printerOpenRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        drawErrorScreen(
            p, true, "Esc to Previous Screen",
            withCause({{11, 21, "The attempt to open " + p.shell.printerPortName + " failed."},
                       {12, 21, "Make sure the printer is turned on."},
                       {13, 21, "Also, insure it is on line and not "},
                       {14, 21, "out of paper."}},
                      failure, 16));
        waitForEsc(p.con);
        p.transfer.transferState = transfer::TransferState::PrintRequested;
        return Place::PrinterPortScreen;
    };
}

// Where the library was looked for: the program may run in another
// directory than the user thinks.
console::Recovery missingLibraryRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        drawErrorScreen(p, false, "Esc to Main Menu",
                        withCause({{11, 19, "-  Could not open waypoint file GPSWPT.DAT  -"},
                                   {12, 18, "All program files must be in the same directory."}},
                                  failure, 14, 18));
        waitForEsc(p.con);
        return Place::MainMenu;
    };
}

console::Recovery writeProtectRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        // A library that ends early or is open in another editor is no matter of
        // write protection.
        if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure))
            drawErrorScreen(p, false, "Esc to Main Menu",
                            {{11, 21, shortLibrary->summary()},
                             {12, 21, "The file was left as it is."},
                             {14, 21, "Make a full library with terno-create and copy"},
                             {15, 21, "the waypoints into it."}});
        else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure))
            drawErrorScreen(p, false, "Esc to Main Menu",
                            {{11, 21, inUse->summary()}, {12, 21, "The file was left as it is."}});
        else
            drawErrorScreen(p, false, "Esc to Main Menu",
                            withCause({{11, 21, "Write protect error detected."},
                                       {12, 21, "Please defeat write protection and try again."}},
                                      failure, 14));
        waitForEsc(p.con);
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
    drawErrorScreen(p, true, "Esc to Main Menu",
                    {{11, 21, fitted("The attempt to " + failure.operation() + " failed.")},
                     {12, 21, fitted(failure.reason() + ".")}});
    waitForEsc(p.con);
    return Place::MainMenu;
}

}  // namespace shell
