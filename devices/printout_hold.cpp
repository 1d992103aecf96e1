/*
 * Gathers a port's printouts from construction until send(), or until destruction without it.
 */
#include "devices/printout_hold.h"

#include <utility>

namespace devices {

PrintoutHold::PrintoutHold(Channels& channels, std::string port, const std::string& title)
    : channels_(channels), port_(std::move(port)) {
    channels_.printouts().hold(port_, title);
}

PrintoutHold::~PrintoutHold() {
    if (!sent_) channels_.printouts().releaseHeld(port_);
}

void PrintoutHold::send() {
    // Set first, so a send that throws is not tried again by the destructor.
    sent_ = true;
    channels_.printouts().sendHeld(port_);
}

}  // namespace devices
