// The shell's screens, each returning the place to go on at.
#pragma once

#include "console/flow/failure.h"
#include "shell/program.h"

namespace shell {

// The main menu: its full draw, then its keys.
console::Place runMainMenu(Program& program);

console::Place runMonitorPortScreen(Program& program);
console::Place runUploadPortScreen(Program& program);
console::Place runPrinterPortScreen(Program& program);
// The transfer screen called from the upload or printer port screen.
console::Place callTransferScreen(Program& program);

// The recoveries, ready to arm.
console::Recovery serialOpenRecovery(Program& program);
console::Recovery printerOpenRecovery(Program& program);
// The printer screen for a printout that could not be sent when the monitor
// was left; Esc leads to the main menu.
console::Recovery printerSendRecovery(Program& program);
console::Recovery missingLibraryRecovery(Program& program);
console::Recovery writeProtectRecovery(Program& program);

// A failure no recovery caught: what failed and why, Esc to the main menu.
console::Place showUnrecoveredFailure(Program& program, const console::Failure& failure);

}  // namespace shell
