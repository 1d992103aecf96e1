#include <optional>
#include <string>
#include <utility>

#include "console/flow/failure.h"
#include "devices/ports.h"
#include "devices/printers/printout_hold.h"
#include "monitor/monitor.h"
#include "shell/program.h"
#include "shell/screens.h"

namespace shell {

using console::Place;

namespace {

// The data log of one visit of the monitor is one printout on a CUPS queue,
// sent when the visit ends: its F3 blocks come out together. A block that
// could not be printed during the visit is told on the printer's screen
// then, as a printout that CUPS did not take is; once the visit is left it
// is told, whether or not the send fails too, and so never again.
Place visitMonitor(Program& p, Place at) {
    const std::string port(devices::portRow(devices::Port::Lpt1).name);
    devices::PrintoutHold dataLog(p.channels, port, "TERNO data log");
    const Place next = monitor::runMonitor(p.con, p.channels, p.monitor, at);
    p.shell.printerPortName = port;
    console::ArmedRecovery unsent(p.con.failures(), printerSendRecovery(p));
    std::optional<console::Failure> failed;
    if (next == Place::MainMenu) failed = std::exchange(p.monitor.dataLogFailure, std::nullopt);
    dataLog.send();
    if (failed) throw *failed;
    return next;
}

Place runPlace(Program& p, Place at) {
    switch (at) {
        case Place::MainMenu:
            return runMainMenu(p);
        case Place::MonitorPortScreen:
            return runMonitorPortScreen(p);
        case Place::UploadPortScreen:
            return runUploadPortScreen(p);
        case Place::PrinterPortScreen:
            return runPrinterPortScreen(p);
        case Place::TransferScreen:
            return callTransferScreen(p);
        case Place::Exit:
            return Place::Exit;
        default:
            break;
    }
    // Every other place is one of the monitor's entries.
    return visitMonitor(p, at);
}

// A recovery's screen polls events like any other, so F10 may lead out of it.
Place unrecovered(Program& p, const console::Failure& failure) {
    try {
        return showUnrecoveredFailure(p, failure);
    } catch (const console::Continue& next) {
        return next.place;
    }
}

Place recover(Program& p, const console::Failure& failure) {
    try {
        return p.con.failures().recover(failure);
    } catch (const console::Continue& next) {
        return next.place;
    } catch (const console::UnrecoveredFailure& lost) {
        return unrecovered(p, lost.failure);
    }
}

Place step(Program& p, Place at) {
    try {
        return runPlace(p, at);
    } catch (const console::Continue& next) {
        return next.place;
    } catch (const console::Failure& failure) {
        return recover(p, failure);
    } catch (const console::UnrecoveredFailure& lost) {
        return unrecovered(p, lost.failure);
    }
}

}  // namespace

void runProgram(Program& program, Place start) {
    // Every place returns the next one, so the screen cycles never grow the
    // stack.
    for (Place at = start; at != Place::Exit;) at = step(program, at);
    program.con.events().disableAll();
    program.channels.closeAllChannels();
}

}  // namespace shell
