#include "transfer/upload_failure.h"

#include "console/frame.h"
#include "transfer/transfer_context.h"

namespace transfer {

namespace {
// The inside of the frame from column 21, so no reason runs into a bar.
constexpr std::size_t MessageWidth = 50;
}  // namespace

console::Recovery uploadFailureRecovery(console::Console& con, devices::Channels& channels,
                                        std::int16_t& transferState, std::string portName) {
    return [&con, &channels, &transferState, portName](const console::Failure& failure) {
        con.failures().disarmRecovery();
        // The port is past finishing what it was given.
        channels.abandonChannel(1);
        con.clearScreen();
        console::paintScreen(con);
        console::drawFrame(con);
        console::drawFooter(con, "Esc to Select Screen");
        std::string reason = failure.reason() + ".";
        if (reason.size() > MessageWidth) reason.resize(MessageWidth);
        con.printAt(11, 21, console::Yellow, console::Blue,
                    "The Up Load to " + portName + " did not complete.");
        con.printAt(12, 21, console::Yellow, console::Blue, "Make sure the correct COM port was");
        con.printAt(13, 21, console::Yellow, console::Blue,
                    "selected and the serial cable is connected.");
        con.printAt(15, 21, console::Yellow, console::Blue, reason);
        con.setColour(console::Yellow, console::Blue);
        while (con.readKey() != console::keys::Esc) {
        }
        transferState = SerialChoiceCancelled;
        return console::Place::TransferScreen;
    };
}

}  // namespace transfer
