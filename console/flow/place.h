// The places the program can continue at. Screens return the next place
// instead of calling the next screen; one trampoline in the shell runs them.
#pragma once

namespace console {

enum class Place {
    MainMenu,           // the main menu's full draw
    MonitorPortScreen,  // the serial port choice for the monitor
    UploadPortScreen,   // the serial port choice for an upload
    PrinterPortScreen,  // the printer port choice for a printed list
    TransferScreen,     // the transfer screen, called with the shell's transfer context
    Exit,               // the end of the program
    // The monitor's entries; its own steps are its loop's.
    MonitorRedraw,      // the monitor's full redraw, keeping the mode
    MonitorSwitchMode,  // the monitor's full redraw, switching the mode (F10)
};

}  // namespace console
