/*
 * Builds the recovery that runs when an upload's output fails: it drops the channel, explains the
 * failure, waits for Esc and sends control back to the transfer screen.
 */
#include "transfer/upload_failure.h"

#include "console/message_screen.h"
#include "devices/files/file_names.h"
#include "transfer/transfer_context.h"

namespace transfer {

console::Recovery uploadFailureRecovery(console::Console& con, devices::Channels& channels,
                                        TransferContext& context, std::string target,
                                        console::Recovery outer) {
    // The console, channels and context are held by reference and must outlive the recovery; the
    // target and outer recovery are its own.
    return [&con, &channels, &context, target,
            outer = std::move(outer)](const console::Failure& failure) {
        // Put back first, so a failure during the steps below goes to the outer recovery.
        con.failures().armRecovery(outer);
        // The port is past finishing what it was given.
        channels.abandonChannel(1);
        const bool toFile = target == devices::CaptureFileName;
        console::drawFramedMessage(
            con, true, "Esc to Select Screen",
            {{11, 21, "The Up Load to " + target + " did not complete."},
             {12, 21,
              toFile ? "Make sure the disk has room and is" : "Make sure the correct COM port was"},
             {13, 21,
              toFile ? "not write protected." : "selected and the serial cable is connected."},
             {15, 21, console::reasonLine(failure)}});
        console::waitForEsc(con);
        // Any state but Idle keeps runTransferScreen from clearing the marks; this one also
        // restores the saved page.
        context.transferState = TransferState::SerialChoiceCancelled;
        return console::Place::TransferScreen;
    };
}

}  // namespace transfer
