#include "transfer/transfer_screen.h"

#include "console/frame.h"
#include "devices/file_names.h"
#include "library/library_file.h"
#include "transfer/completion_display.h"
#include "transfer/printed_list.h"
#include "transfer/route_upload.h"
#include "transfer/selection_screen.h"
#include "transfer/transfer_call.h"
#include "transfer/transfer_context.h"
#include "transfer/upload.h"

namespace transfer {

namespace keys = console::keys;

namespace {

// Waypoint 1 on the pointer row.
constexpr int HomeTopIndex = 498;

Next moveTo(TransferCall& call, int topIndex) {
    call.page.drawFrom(topIndex);
    return Next::Stay;
}

Next down(TransferCall& call) {
    return moveTo(call, call.page.topIndex() + 1);
}
Next up(TransferCall& call) {
    return moveTo(call, call.page.topIndex() - 1);
}
Next home(TransferCall& call) {
    return moveTo(call, HomeTopIndex);
}
Next pageUp(TransferCall& call) {
    return moveTo(call, call.page.topIndex() - ListPage::Rows);
}
Next pageDown(TransferCall& call) {
    return moveTo(call, call.page.nextIndex());
}

Next markPointer(TransferCall& call) {
    call.marks.flip(call.page.pointerIndex());
    call.page.redrawPointerNumber();
    call.savedTopIndex = static_cast<std::int16_t>(call.page.topIndex());
    return Next::Stay;
}

// Goes by allMarked alone, whatever Space did since.
Next markAll(TransferCall& call) {
    call.allMarked = call.allMarked == 0 ? 1 : 0;
    call.marks.setAll(call.allMarked == 1);
    return moveTo(call, call.page.topIndex());
}

Next capture(TransferCall& call) {
    // A capture that fails brings the list back on this page.
    call.savedTopIndex = static_cast<std::int16_t>(call.page.topIndex());
    call.captureToFile = true;
    call.portNumber = 1;
    startUpload(call);
    return Next::Stay;
}

Next leave(TransferCall& call) {
    call.channels.closeChannel(1);
    call.con.setCursor(11, 11);
    call.channels.removeScratchFile();
    call.transferState = WaitingForKeys;
    return Next::Return;
}

// The shell shows the port choice and calls again; the list comes back on
// this page.
Next askForPort(TransferCall& call, std::int16_t transferState) {
    call.savedTopIndex = static_cast<std::int16_t>(call.page.topIndex());
    call.transferState = transferState;
    return Next::Return;
}
Next askForRoute(TransferCall& call) {
    call.routeState = RouteAsked;
    return askForPort(call, SerialPort);
}
Next askForUpload(TransferCall& call) {
    call.routeState = NoRoute;
    return askForPort(call, SerialPort);
}
Next askForPrinter(TransferCall& call) {
    return askForPort(call, PrinterPort);
}

Next toggleHelp(TransferCall& call) {
    if (call.helpHidden == 0) {
        call.helpHidden = 1;
        hideHelp(call.con);
    } else {
        call.helpHidden = 0;
        drawHelp(call.con);
    }
    return Next::Stay;
}

struct KeyAction {
    console::Key key;
    Next (*action)(TransferCall&);
};

// Tested in this order.
constexpr KeyAction KeyTable[] = {
    {keys::Down, down},      {keys::Space, markPointer}, {keys::CtrlS, markAll},
    {keys::Up, up},          {keys::Home, home},         {keys::PgUp, pageUp},
    {keys::PgDn, pageDown},  {keys::AltF, capture},      {keys::Esc, leave},
    {keys::F7, askForRoute}, {keys::F2, askForUpload},   {keys::F3, askForPrinter},
    {keys::F1, toggleHelp},
};

Next handleKey(TransferCall& call, console::Key key) {
    for (const KeyAction& k : KeyTable)
        if (key == k.key) return k.action(call);
    return Next::Stay;
}

// A job or a restored page runs instead of the key table; the key read in
// that pass goes nowhere but into a print's Esc test.
Next runState(TransferCall& call) {
    switch (call.transferState) {
        case PrinterPort:
            return startPrint(call);
        case SerialPort:
            startUpload(call);
            break;
        case SerialChoiceCancelled:
        case PrinterChoiceCancelled:
            call.page.drawFrom(call.savedTopIndex);
            call.transferState = WaitingForKeys;
            break;
        case Completing:
            completionStep(call);
            break;
        case Uploading:
            uploadStep(call);
            break;
        case Printing:
            return printStep(call);
        default:
            break;
    }
    return Next::Stay;
}

void keyLoop(TransferCall& call) {
    for (;;) {
        call.currentKey = call.con.readKey();
        if (call.transferState != WaitingForKeys) {
            // A job's pass is work, not idling: the next read must not sleep.
            call.con.noteActivity();
            if (runState(call) == Next::Return) return;
            continue;
        }
        if (call.currentKey.isEmpty()) continue;
        if (call.completionShown) clearCompletionMessage(call);
        if (handleKey(call, call.currentKey) == Next::Return) return;
    }
}

}  // namespace

void runTransferScreen(console::Console& con, devices::Channels& channels,
                       library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                       std::int16_t& transferState, std::int16_t& allMarked,
                       std::int16_t& helpHidden, std::int16_t& portNumber,
                       std::int16_t& savedTopIndex, std::int16_t& routeState) {
    TransferCall call(con, channels, waypoints, marks, route, transferState, allMarked, helpHidden,
                      portNumber, savedTopIndex, routeState);
    con.clearScreen();
    con.setColour(console::Yellow, console::LightBlue);
    if (routeState == RouteAsked) runRouteNumberScreen(call);
    drawSelectionScreen(con, helpHidden != 1);
    if (transferState == WaitingForKeys) {
        marks.setAll(false);
        library::loadLibrary(channels, waypoints, devices::LibraryFileName);
        call.page.drawFrom(HomeTopIndex);
    } else {
        call.page.drawFrom(1);
    }
    keyLoop(call);
}

}  // namespace transfer
