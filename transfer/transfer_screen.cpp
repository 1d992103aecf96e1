/*
 * Runs the waypoint list as a loop that takes keys while idle and works on a job otherwise. Keys
 * reach their actions through a table, and each action says whether to stay or return to the
 * shell. Requests that need a port are left in the context; the next call finds them there and
 * starts the job on its first pass. Page position and route state must therefore be saved in the
 * context before returning, because the call object is built anew each time.
 */
#include "transfer/transfer_screen.h"

#include "console/frame.h"
#include "devices/files/file_names.h"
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
    call.context.savedTopIndex = call.page.topIndex();
    return Next::Stay;
}

// Goes by allMarked alone, whatever Space did since.
Next markAll(TransferCall& call) {
    call.context.allMarked = !call.context.allMarked;
    call.marks.setAll(call.context.allMarked);
    // Drawn again from the same top index, so the rows show the new marks without the list moving.
    return moveTo(call, call.page.topIndex());
}

Next capture(TransferCall& call) {
    // A capture that fails brings the list back on this page.
    call.context.savedTopIndex = call.page.topIndex();
    // Set before startUpload, which reads it to pick the output. F2 and F7 leave this call and the
    // next one begins with false, so a capture never diverts a later port upload.
    call.captureToFile = true;
    call.context.port = devices::Port::Com1;
    startUpload(call);
    return Next::Stay;
}

Next leave(TransferCall& call) {
    call.channels.closeChannel(1);
    call.con.setCursor(11, 11);
    call.channels.removeScratchFile();
    call.context.transferState = TransferState::Idle;
    return Next::Return;
}

// The shell shows the port choice and calls again; the list comes back on
// this page.
Next askForPort(TransferCall& call, TransferState request) {
    call.context.savedTopIndex = call.page.topIndex();
    call.context.transferState = request;
    return Next::Return;
}
Next askForRoute(TransferCall& call) {
    call.context.routeState = RouteState::Asked;
    return askForPort(call, TransferState::UploadRequested);
}
Next askForUpload(TransferCall& call) {
    // A Confirmed state left from an earlier F7 would make startUpload send a route instead of
    // single waypoints.
    call.context.routeState = RouteState::None;
    return askForPort(call, TransferState::UploadRequested);
}
Next askForPrinter(TransferCall& call) {
    return askForPort(call, TransferState::PrintRequested);
}

Next toggleHelp(TransferCall& call) {
    call.context.helpHidden = !call.context.helpHidden;
    if (call.context.helpHidden)
        hideHelp(call.con);
    else
        drawHelp(call.con);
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

// Keys without a table entry are ignored.
Next handleKey(TransferCall& call, console::Key key) {
    for (const KeyAction& k : KeyTable)
        if (key == k.key) return k.action(call);
    return Next::Stay;
}

// A job or a restored page runs instead of the key table; the key read in
// that pass goes nowhere but into a print's Esc test.
Next runState(TransferCall& call) {
    switch (call.context.transferState) {
        case TransferState::PrintRequested:
            return startPrint(call);
        case TransferState::UploadRequested:
            startUpload(call);
            break;
        case TransferState::SerialChoiceCancelled:
        case TransferState::PrinterChoiceCancelled:
            // Replaces the page from index 1 that runTransferScreen drew on entry. Left at top
            // index 510, the list shows 1 first, then 510 on the first pass, and going Idle hands
            // the keys back to the table.
            call.page.drawFrom(call.context.savedTopIndex);
            call.context.transferState = TransferState::Idle;
            break;
        case TransferState::Completing:
            completionStep(call);
            break;
        case TransferState::Uploading:
            // One pass sends up to the next page advance, so a long upload takes many turns of
            // keyLoop.
            uploadStep(call);
            break;
        case TransferState::Printing:
            return printStep(call);
        case TransferState::Idle:
            break;
    }
    return Next::Stay;
}

void keyLoop(TransferCall& call) {
    for (;;) {
        call.currentKey = call.con.readKey();
        if (call.context.transferState != TransferState::Idle) {
            // A job's pass is work, not idling: the next read must not sleep.
            call.con.noteActivity();
            if (runState(call) == Next::Return) return;
            continue;
        }
        // An empty read is no key press, so a completion message stays up until a real one.
        if (call.currentKey.isEmpty()) continue;
        // The key that clears the message is still carried out below.
        if (call.completionShown) clearCompletionMessage(call);
        if (handleKey(call, call.currentKey) == Next::Return) return;
    }
}

}  // namespace

void runTransferScreen(console::Console& con, devices::Channels& channels,
                       library::WaypointTable& waypoints, MarkTable& marks, RouteChoice& route,
                       TransferContext& context) {
    TransferCall call(con, channels, waypoints, marks, route, context);
    con.clearScreen();
    con.setColour(console::Yellow, console::LightBlue);
    // Comes before the selection screen is drawn, since it leaves the screen cleared, and before
    // transferState is tested.
    if (context.routeState == RouteState::Asked) runRouteNumberScreen(call);
    drawSelectionScreen(con, !context.helpHidden);
    // Only a fresh start clears the marks and reloads the library. A pending job or a cancelled
    // choice still needs the marks made in the previous call.
    if (context.transferState == TransferState::Idle) {
        marks.setAll(false);
        library::loadLibrary(channels, waypoints, devices::LibraryFileName);
        call.page.drawFrom(HomeTopIndex);
    } else {
        call.page.drawFrom(1);
    }
    keyLoop(call);
}

}  // namespace transfer
