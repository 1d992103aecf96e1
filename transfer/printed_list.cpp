/*
 * Prints the marked waypoints in short bursts, so that the key loop gets a turn between them.
 * startPrint makes sure something is marked, reopens channel 1 and writes the heading, then runs
 * the first printStep. The place reached is kept in call.job, so the next printStep carries on
 * from there.
 */
#include "transfer/printed_list.h"

#include <string>

#include "console/frame.h"
#include "devices/ports.h"
#include "transfer/completion_display.h"
#include "transfer/job_messages.h"
#include "transfer/transfer_context.h"

namespace transfer {

namespace {

// A cancel first, to drop whatever the printer still holds.
constexpr const char* Cancel = "\x18";
constexpr const char* Heading = "     WPT #       LATTITUDE       LONGITUDE       NAME";
constexpr const char* Rule = "   ----------------------------------------------------------------";

}  // namespace

// The gaps must agree with Heading: after 6 blanks, a number such as 007 and 8 blanks, the
// latitude starts at offset 17, under LATTITUDE.
std::string printedLine(const library::WaypointEntry& entry) {
    std::string line(6, ' ');
    line.append(entry.number.text()).append(8, ' ');
    line.append(entry.latitude.text()).append(7, ' ');
    line.append(entry.longitude.text()).append(6, ' ');
    line.append(entry.name.text());
    return line;
}

Next startPrint(TransferCall& call) {
    // Set before the check, so that a job with nothing marked leaves the state Idle.
    call.context.transferState = TransferState::Idle;
    if (call.marks.firstMarked() == 0) {
        showNothingSelected(call.con);
        return Next::Stay;
    }
    call.context.transferState = TransferState::Printing;
    call.job.start();
    call.con.printAt(20, 26, console::Yellow, console::LightBlue, "Printing...");
    // The shell opened the printer only to prove it is there.
    call.channels.closeChannel(1);
    call.channels.openChannel(
        1, devices::portRow(devices::printerPort(devices::portIndex(call.context.port))).name,
        devices::Direction::Output, "TERNO waypoint list");
    for (const char* line : {Cancel, "", Heading, Rule}) call.channels.writeLine(1, line);
    return printStep(call);
}

Next printStep(TransferCall& call) {
    for (;;) {
        // Indexes 1 to 6 go in the first burst; 7 waits for a page advance, as does 14.
        if (call.job.pageAdvanceDue()) {
            call.page.drawFrom(call.page.nextIndex());
            return Next::Stay;
        }
        const int index = call.job.index();
        if (call.marks.isMarked(index))
            call.channels.writeLine(1, printedLine(call.waypoints[index]));
        // Tested after the write, so a marked waypoint at this index is still printed when Esc
        // stops the job.
        if (call.currentKey == console::keys::Esc) {
            call.context.transferState = TransferState::Idle;
            return Next::Return;
        }
        call.job.next();
        if (call.job.finished()) {
            call.channels.closeAllChannels();
            startCompletion(call, PrintCompleted);
            return Next::Stay;
        }
    }
}

}  // namespace transfer
