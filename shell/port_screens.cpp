#include <string>

#include "console/frame.h"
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
    const char* choices[2];
    const char* footer;
    const char* hint;
};

constexpr PortScreen MonitorPort{"Choose the com port that is connected to the GPS",
                                 {" COM1 ", " COM2 "},
                                 "Esc to Main Menu",
                                 "Use arrow keys to select port, then press Enter"};
constexpr PortScreen UploadPort{"Choose the com port that is connected to the GPS",
                                {" COM1 ", " COM2 "},
                                "Esc to Previous Screen",
                                "Use arrow keys to select port, then press Enter"};
constexpr PortScreen PrinterPort{"Choose the LPT port that is connected to printer",
                                 {" LPT1 ", " LPT2 "},
                                 "Esc to Previous Screen",
                                 "Use arrow keys to select port, then press Enter"};

constexpr int ChoiceRows[2] = {11, 14};
constexpr int ChoiceColumn = 38;

// The serial open strings, by port: the monitor's, and the shell's upload
// strings, whose transmit buffers differ between the ports.
constexpr const char* MonitorOpenStrings[2] = {"COM1:4800,N,8,1,CS250,DS250,RB17000",
                                               "COM2:4800,N,8,1,CS250,DS250,RB17000"};
constexpr const char* UploadOpenStrings[2] = {"COM1:4800,N,8,1,CS250,DS250,TB2100",
                                              "COM2:4800,N,8,1,CS250,DS250,TB2048"};
constexpr const char* SerialPortNames[2] = {"COM1", "COM2"};
constexpr const char* PrinterPortNames[2] = {"LPT1", "LPT2"};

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
    drawPortScreen(p, MonitorPort);
    p.monitor.monitorOnCom1 = false;
    p.monitor.monitorOnCom2 = false;
    int port = 0;
    if (choosePort(p, MonitorPort, port) == keys::Esc) {
        p.con.events().disableEvent(console::EventSource::FunctionKey10);
        if (port == 1) {
            p.con.setColour(Yellow, LightBlue);
            p.con.clearScreen();
            console::paintScreen(p.con);
        }
        return Place::MainMenu;
    }
    p.shell.serialReturnPoint = SerialReturnPoint::MonitorPortScreen;
    p.shell.serialPortName = SerialPortNames[port];
    p.con.failures().armRecovery(serialOpenRecovery(p));
    p.channels.closeChannel(1);
    p.channels.openChannel(1, MonitorOpenStrings[port], devices::Direction::Input);
    p.con.failures().disarmRecovery();
    (port == 0 ? p.monitor.monitorOnCom1 : p.monitor.monitorOnCom2) = true;
    return Place::MonitorRedraw;
}

Place runUploadPortScreen(Program& p) {
    drawPortScreen(p, UploadPort);
    int port = 0;
    if (choosePort(p, UploadPort, port) == keys::Esc) {
        // The port choice is cancelled: channel #1 and portNumber stay as they were.
        if (port == 1) p.con.setColour(Yellow, LightBlue);
        p.con.clearScreen();
        console::paintScreen(p.con);
        p.transfer.transferState = 6;
        p.con.failures().disarmRecovery();
        p.transfer.routeState = 0;
        return Place::TransferScreen;
    }
    p.shell.serialReturnPoint = SerialReturnPoint::UploadPortScreen;
    p.shell.serialPortName = SerialPortNames[port];
    p.con.failures().armRecovery(serialOpenRecovery(p));
    p.channels.closeChannel(1);
    p.channels.openChannel(1, UploadOpenStrings[port], devices::Direction::Output);
    p.con.failures().disarmRecovery();
    p.transfer.portNumber = static_cast<std::int16_t>(port + 1);
    return Place::TransferScreen;
}

Place runPrinterPortScreen(Program& p) {
    drawPortScreen(p, PrinterPort);
    int port = 0;
    if (choosePort(p, PrinterPort, port) == keys::Esc) {
        p.con.clearScreen();
        console::paintScreen(p.con);
        p.transfer.transferState = 7;
        p.con.failures().disarmRecovery();
        return Place::TransferScreen;
    }
    p.shell.printerPortName = PrinterPortNames[port];
    // Stays armed for the whole transfer screen call, printing included.
    p.con.failures().armRecovery(printerOpenRecovery(p));
    p.channels.closeChannel(1);
    p.channels.openChannel(1, PrinterPortNames[port], devices::Direction::Output);
    p.transfer.portNumber = static_cast<std::int16_t>(port + 1);
    return Place::TransferScreen;
}

Place callTransferScreen(Program& p) {
    auto& t = p.transfer;
    transfer::runTransferScreen(p.con, p.channels, p.waypoints, p.transferMarks, p.transferRoute,
                                t.transferState, t.allMarked, t.helpHidden, t.portNumber,
                                t.savedTopIndex, t.routeState);
    if (t.transferState == 1) return Place::PrinterPortScreen;
    if (t.transferState == 2) return Place::UploadPortScreen;
    p.con.failures().disarmRecovery();
    p.channels.closeAllChannels();
    return Place::MainMenu;
}

}  // namespace shell
