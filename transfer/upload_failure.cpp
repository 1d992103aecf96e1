#include "transfer/upload_failure.h"

#include "console/frame.h"
#include "devices/file_names.h"
#include "transfer/transfer_context.h"

namespace transfer {

namespace {
// The inside of the frame from column 21, so no reason runs into a bar.
constexpr std::size_t MessageWidth = 50;
}  // namespace

console::Recovery uploadFailureRecovery(console::Console& con, devices::Channels& channels,
                                        TransferContext& context, std::string target,
                                        console::Recovery outer) {
    return [&con, &channels, &context, target,
            outer = std::move(outer)](const console::Failure& failure) {
        con.failures().armRecovery(outer);
        // The port is past finishing what it was given.
        channels.abandonChannel(1);
        con.clearScreen();
        console::paintScreen(con);
        console::drawFrame(con);
        console::drawFooter(con, "Esc to Select Screen");
        std::string reason = failure.reason() + ".";
        if (reason.size() > MessageWidth) reason.resize(MessageWidth);
        const bool toFile = target == devices::CaptureFileName;
        con.printAt(11, 21, console::Yellow, console::Blue,
                    "The Up Load to " + target + " did not complete.");
        con.printAt(
            12, 21, console::Yellow, console::Blue,
            toFile ? "Make sure the disk has room and is" : "Make sure the correct COM port was");
        con.printAt(
            13, 21, console::Yellow, console::Blue,
            toFile ? "not write protected." : "selected and the serial cable is connected.");
        con.printAt(15, 21, console::Yellow, console::Blue, reason);
        con.setColour(console::Yellow, console::Blue);
        while (con.readKey() != console::keys::Esc) {
        }
        context.transferState = TransferState::SerialChoiceCancelled;
        return console::Place::TransferScreen;
    };
}

}  // namespace transfer
