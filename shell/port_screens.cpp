/*
 * Lets the user pick one of two ports for the monitor, an upload or a printout, then opens channel
 * 1 on it. The three screens draw one layout and wait in choosePort; Enter notes the port's name,
 * opens the channel under a recovery and then stores the port, while Esc goes back. The outcome
 * travels in the shared Program: the monitor reads its port from there, and the transfer screen
 * its port and transferState. callTransferScreen then runs that screen and sends a new request
 * back to a port screen.
 */
#include <string>

#include "console/frame.h"
#include "devices/ports.h"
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

// The three port screens share one layout.
struct PortScreen {
    const char* prompt;
    // Indexed by the highlighted choice, 0 or 1, as ChoiceRows is; the same number goes to
    // serialPort or printerPort.
    const char* choices[2];
    const char* footer;
    const char* hint;
};

constexpr PortScreen ForMonitor{"Choose the com port that is connected to the GPS",
                                {" COM1 ", " COM2 "},
                                "Esc to Main Menu",
                                "Use arrow keys to select port, then press Enter"};
constexpr PortScreen ForUpload{"Choose the com port that is connected to the GPS",
                               {" COM1 ", " COM2 "},
                               "Esc to Previous Screen",
                               "Use arrow keys to select port, then press Enter"};
constexpr PortScreen ForPrinter{"Choose the LPT port that is connected to printer",
                                {" LPT1 ", " LPT2 "},
                                "Esc to Previous Screen",
                                "Use arrow keys to select port, then press Enter"};

constexpr int ChoiceRows[2] = {11, 14};
constexpr int ChoiceColumn = 38;

// Draws choice 0 as highlighted, which must match the 0 that choosePort starts from.
void drawPortScreen(Program& p, const PortScreen& screen) {
    auto& con = p.con;
    con.clearScreen();
    console::paintScreen(con);
    con.printAt(8, 18, Yellow, LightBlue, screen.prompt);
    con.printAt(ChoiceRows[0], ChoiceColumn, Black, White, screen.choices[0]);
    con.printAt(ChoiceRows[1], ChoiceColumn, Yellow, LightBlue, screen.choices[1]);
    con.printAt(17, 18, Yellow, LightBlue, screen.hint);
    console::drawFrame(con);
    console::drawFooter(con, screen.footer);
}

// Up and Down swap the highlight between the two choices.
int swapHighlight(Program& p, const PortScreen& screen, int highlighted) {
    // 1 - 0 = 1 and 1 - 1 = 0: with two choices, Up and Down come to the same move.
    const int other = 1 - highlighted;
    p.con.printAt(ChoiceRows[highlighted], ChoiceColumn, Yellow, LightBlue,
                  screen.choices[highlighted]);
    p.con.printAt(ChoiceRows[other], ChoiceColumn, Black, White, screen.choices[other]);
    p.con.setColour(Yellow, LightBlue);
    return other;
}

// Waits for a key this screen acts on: Esc or Enter; moves the highlight on
// the way. Returns the key and leaves the highlighted choice (0 or 1).
console::Key choosePort(Program& p, const PortScreen& screen, int& highlighted) {
    highlighted = 0;
    for (;;) {
        const console::Key key = p.con.readKey();
        if (key == keys::Esc || key == keys::Enter) return key;
        if (key == keys::Up || key == keys::Down)
            highlighted = swapHighlight(p, screen, highlighted);
    }
}

}  // namespace

Place runMonitorPortScreen(Program& p) {
    drawPortScreen(p, ForMonitor);
    // The port of an earlier visit is dropped before the choice, so that Esc or a failed open
    // leaves the monitor without one.
    p.monitor.port.reset();
    int port = 0;
    if (choosePort(p, ForMonitor, port) == keys::Esc) {
        // Takes back what startMonitorPath enabled on the way here.
        p.con.events().disableEvent(console::EventSource::FunctionKey10);
        if (port == 1) {
            p.con.setColour(Yellow, LightBlue);
            p.con.clearScreen();
            console::paintScreen(p.con);
        }
        return Place::MainMenu;
    }
    // The return point and the port's name are set before the open, because the screen shown when
    // it fails uses both.
    p.shell.serialReturnPoint = SerialReturnPoint::MonitorPortScreen;
    const devices::PortRow& chosen = devices::portRow(devices::serialPort(port));
    p.shell.serialPortName = chosen.name;
    {
        console::ArmedRecovery serialOpen(p.con.failures(), serialOpenRecovery(p));
        p.channels.closeChannel(1);
        p.channels.openChannel(1, chosen.monitor, devices::Direction::Input);
    }
    // Reached when the open did not throw, so a port that failed to open is not stored.
    p.monitor.port = chosen.port;
    return Place::MonitorRedraw;
}

Place runUploadPortScreen(Program& p) {
    auto& t = p.transfer;
    drawPortScreen(p, ForUpload);
    int port = 0;
    if (choosePort(p, ForUpload, port) == keys::Esc) {
        // The port choice is cancelled: channel #1 and the port stay as they were.
        if (port == 1) p.con.setColour(Yellow, LightBlue);
        p.con.clearScreen();
        console::paintScreen(p.con);
        // Tells the transfer screen, which is entered again with this context, that it comes back
        // from a cancelled choice.
        t.transferState = transfer::TransferState::SerialChoiceCancelled;
        // A printer recovery may still be armed here: callTransferScreen returns an upload request
        // without disarming it.
        p.con.failures().disarmRecovery();
        t.routeState = transfer::RouteState::None;
        return Place::TransferScreen;
    }
    p.shell.serialReturnPoint = SerialReturnPoint::UploadPortScreen;
    const devices::PortRow& chosen = devices::portRow(devices::serialPort(port));
    p.shell.serialPortName = chosen.name;
    {
        console::ArmedRecovery serialOpen(p.con.failures(), serialOpenRecovery(p));
        p.channels.closeChannel(1);
        p.channels.openChannel(1, chosen.uploadCheck, devices::Direction::Output);
    }
    t.port = chosen.port;
    return Place::TransferScreen;
}

Place runPrinterPortScreen(Program& p) {
    auto& t = p.transfer;
    drawPortScreen(p, ForPrinter);
    int port = 0;
    if (choosePort(p, ForPrinter, port) == keys::Esc) {
        p.con.clearScreen();
        console::paintScreen(p.con);
        t.transferState = transfer::TransferState::PrinterChoiceCancelled;
        // Ends a recovery left from an earlier printer choice. Unlike a cancelled upload choice,
        // this one leaves routeState alone.
        p.con.failures().disarmRecovery();
        return Place::TransferScreen;
    }
    const devices::PortRow& chosen = devices::portRow(devices::printerPort(port));
    p.shell.printerPortName = chosen.name;
    // Stays armed for the whole transfer screen call, printing included.
    p.con.failures().armRecovery(printerOpenRecovery(p));
    p.channels.closeChannel(1);
    p.channels.openChannel(1, chosen.name, devices::Direction::Output);
    t.port = chosen.port;
    return Place::TransferScreen;
}

// Keeps transferState as the port screen left it, where startTransferPath resets it. Print and
// upload requests return before the clean-up; any other outcome ends the visit, so the recovery is
// disarmed and the channels are closed before the main menu.
Place callTransferScreen(Program& p) {
    auto& t = p.transfer;
    transfer::runTransferScreen(p.con, p.channels, p.waypoints, p.transferMarks, p.transferRoute,
                                t);
    if (t.transferState == transfer::TransferState::PrintRequested) return Place::PrinterPortScreen;
    if (t.transferState == transfer::TransferState::UploadRequested) return Place::UploadPortScreen;
    p.con.failures().disarmRecovery();
    p.channels.closeAllChannels();
    return Place::MainMenu;
}

}  // namespace shell
