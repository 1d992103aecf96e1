#include "transfer/upload.h"

#include <string>

#include "console/frame.h"
#include "devices/files/file_names.h"
#include "devices/ports.h"
#include "transfer/completion_display.h"
#include "transfer/job_messages.h"
#include "transfer/route_upload.h"
#include "transfer/transfer_context.h"
#include "transfer/upload_failure.h"

namespace transfer {

using console::LightBlue;
using console::Yellow;

namespace {

constexpr int CaptureBlanks = 26;

// Channel #1 reopened on the capture file or on the port. The capture is
// written beside TERNO.DAT and takes its place only once complete, so a
// failed one leaves the TERNO.DAT of before as it was. A port or a capture
// file that fails from here on leaves the user on a screen that says so,
// with the list and its marks one Esc away.
void openOutput(TransferCall& call) {
    const devices::PortRow& port =
        devices::portRow(devices::serialPort(devices::portIndex(call.context.port)));
    auto& failures = call.con.failures();
    const console::Recovery outer = failures.armedRecovery();
    call.uploadRecovery.emplace(
        failures,
        uploadFailureRecovery(
            call.con, call.channels, call.context,
            std::string(call.captureToFile ? devices::CaptureFileName : port.name), outer),
        outer);
    call.channels.closeChannel(1);
    if (call.captureToFile)
        call.channels.openChannel(1, devices::CaptureFileName, devices::Direction::Replace);
    else
        call.channels.openChannel(1, port.upload, devices::Direction::Output);
}

void finishUpload(TransferCall& call) {
    // On the serial port the close waits until the buffer has gone out.
    call.channels.closeAllChannels();
    call.uploadRecovery.reset();
    call.context.routeState = RouteState::None;
    startCompletion(call, UploadCompleted);
}

// What the upload sends for the marked waypoint at `index`. Classic lines
// take the port's own line end, and the classic route goes once for each
// waypoint; NMEA sentences carry their CR LF, and the route goes once, at
// the first. Either way the job walks the same indexes, so its pacing and
// its screens are the same.
void sendMarked(TransferCall& call, int index) {
    const bool route = call.context.routeState == RouteState::Confirmed;
    if (call.channels.deviceMap().upload == devices::UploadForm::Classic) {
        call.channels.writeLine(1, route ? routeSentence(call.marks, call.waypoints, call.route)
                                         : waypointSentence(call.waypoints[index]));
    } else if (!route) {
        call.channels.writeText(1, nmeaWaypointSentence(call.waypoints[index]));
    } else if (index == call.marks.firstMarked()) {
        for (const std::string& sentence : nmeaRoute(call.marks, call.waypoints, call.route))
            call.channels.writeText(1, sentence);
    }
}

}  // namespace

void startUpload(TransferCall& call) {
    call.context.transferState = TransferState::Idle;
    if (call.context.routeState == RouteState::Confirmed && !routeChecksPass(call)) return;
    if (call.marks.firstMarked() == 0) {
        showNothingSelected(call.con);
        return;
    }
    call.context.transferState = TransferState::Uploading;
    call.job.start();
    call.con.printAt(20, 26, Yellow, LightBlue, "Up Loading...");
    if (call.captureToFile) {
        const std::string blanks(CaptureBlanks, ' ');
        call.con.printAt(20, 19, Yellow, LightBlue, blanks);
        call.con.printAt(21, 19, Yellow, LightBlue, blanks);
        call.con.printAt(20, 26, Yellow, LightBlue, "FILE TERNO.DAT");
    }
    openOutput(call);
    uploadStep(call);
}

void uploadStep(TransferCall& call) {
    for (;;) {
        if (call.job.pageAdvanceDue()) {
            call.page.drawFrom(call.page.nextIndex());
            return;
        }
        const int index = call.job.index();
        if (call.marks.isMarked(index)) sendMarked(call, index);
        call.job.next();
        if (call.job.finished()) {
            finishUpload(call);
            return;
        }
    }
}

}  // namespace transfer
