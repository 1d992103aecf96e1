#include <string>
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

// The inner width of the frame, so that no system reason runs into a bar.
constexpr std::size_t MessageWidth = 50;

std::string fitted(std::string text) {
    if (text.size() > MessageWidth) text.resize(MessageWidth);
    return text;
}

}  // namespace

void waitForEsc(console::Console& con) {
    while (con.readKey() != console::keys::Esc) {
    }
}

// The system's reason goes under the advice: a port that is missing, held
// by another program or the program's own terminal each asks for another fix.
console::Recovery serialOpenRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        drawErrorScreen(p, true, "Esc to Previous Screen",
                        {{11, 21, "The attempt to open " + p.shell.serialPortName + " failed."},
                         {12, 21, "Make sure the correct COM port was"},
                         {13, 21, "selected and the serial cable is connected."},
                         {15, 21, fitted(failure.reason() + ".")}});
        waitForEsc(p.con);
        if (p.shell.serialReturnPoint == SerialReturnPoint::UploadPortScreen)
            return Place::UploadPortScreen;
        p.con.clearScreen();
        console::paintScreen(p.con);
        return Place::MonitorPortScreen;
    };
}

console::Recovery printerOpenRecovery(Program& p) {
    return [&p](const console::Failure&) {
        drawErrorScreen(p, true, "Esc to Previous Screen",
                        {{11, 21, "The attempt to open " + p.shell.printerPortName + " failed."},
                         {12, 21, "Make sure the printer is turned on."},
                         {13, 21, "Also, insure it is on line and not "},
                         {14, 21, "out of paper."}});
        waitForEsc(p.con);
        p.transfer.transferState = 1;
        return Place::PrinterPortScreen;
    };
}

console::Recovery missingLibraryRecovery(Program& p) {
    return [&p](const console::Failure&) {
        drawErrorScreen(p, false, "Esc to Main Menu",
                        {{11, 19, "-  Could not open waypoint file GPSWPT.DAT  -"},
                         {12, 18, "All program files must be in the same directory."}});
        waitForEsc(p.con);
        return Place::MainMenu;
    };
}

console::Recovery writeProtectRecovery(Program& p) {
    return [&p](const console::Failure& failure) {
        // A library that ends early or is open in another editor is no matter of
        // write protection.
        if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure))
            drawErrorScreen(
                p, false, "Esc to Main Menu",
                {{11, 21, shortLibrary->summary()}, {12, 21, "The file was left as it is."}});
        else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure))
            drawErrorScreen(p, false, "Esc to Main Menu",
                            {{11, 21, inUse->summary()}, {12, 21, "The file was left as it is."}});
        else
            drawErrorScreen(p, false, "Esc to Main Menu",
                            {{11, 21, "Write protect error detected."},
                             {12, 21, "Please defeat write protection and try again."}});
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
