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
    // Points inside the monitor, run by the monitor's own loop.
    MonitorRedraw,        // the monitor's full redraw, keeping the mode
    MonitorSwitchMode,    // the monitor's full redraw, switching the mode
    MonitorLoopHead,      // the head of a monitor pass
    MonitorWait,          // the monitor's wait for data
    MonitorReader,        // the monitor's field reader
    MonitorPassEnd,       // the end of a monitor pass, after a sentence was shown
    MonitorAreaBlanking,  // the pass end from its area blanking, after a redraw
    MonitorNoFixWait,     // the monitor's wait for a fix (GPS mode)
    MonitorDataLog,       // F3 in GPS mode: the data log, then a redraw
    MonitorExit,          // the monitor's exit to the main menu
};

}  // namespace console
