#include "devices/printers/printout_hold.h"

#include <utility>

namespace devices {

PrintoutHold::PrintoutHold(Channels& channels, std::string port, const std::string& title)
    : printouts_(channels.printouts()), port_(std::move(port)) {
    printouts_.hold(port_, title);
}

// After send() the hold has ended, and this does nothing.
PrintoutHold::~PrintoutHold() {
    printouts_.releaseHeld(port_);
}

void PrintoutHold::send() {
    printouts_.sendHeld(port_);
}

}  // namespace devices
