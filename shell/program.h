// The program's state for one run: the console, the channels and what the
// screens share. A test builds a fresh one per case.
#pragma once

#include <string>

#include "console/console.h"
#include "devices/channels.h"
#include "library/waypoint_table.h"
#include "monitor/monitor_session.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"
#include "transfer/transfer_context.h"

namespace shell {

enum class SerialReturnPoint { MonitorPortScreen, UploadPortScreen };

struct ShellState {
    int highlightedItem = 1;
    bool noticeShown = false;
    // What the serial-open and printer-open screens name and return to.
    std::string serialPortName;
    SerialReturnPoint serialReturnPoint = SerialReturnPoint::MonitorPortScreen;
    std::string printerPortName;
    // The missing-library screen was shown for a directory without the
    // library: what to do about it is told when the program has ended.
    bool libraryMissing = false;
};

class Program {
  public:
    Program(console::Display& display, console::KeySource& keys, devices::DeviceMap map)
        : con(display, keys), channels(con, std::move(map)) {}

    console::Console con;
    devices::Channels channels;
    ShellState shell;
    transfer::TransferContext transfer;
    monitor::MonitorSession monitor;
    // The library as the editor and the transfer screen load it.
    library::WaypointTable waypoints;
    // The transfer screen's marks and its chosen route, kept for the run.
    transfer::MarkTable transferMarks;
    transfer::RouteChoice transferRoute;
};

// Runs places from `start` until the program ends.
void runProgram(Program& program, console::Place start = console::Place::MainMenu);

}  // namespace shell
