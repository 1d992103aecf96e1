// The six integers the shell keeps for the transfer screen between its
// calls and passes by reference on every call.
#pragma once

#include <cstdint>

namespace transfer {

struct TransferContext {
    // 0: back to the main menu; 1: a printer is wanted; 2: a serial port is
    // wanted; 6 and 7: the serial or printer port choice was cancelled.
    std::int16_t transferState = 0;
    std::int16_t allMarked = 0;
    std::int16_t helpHidden = 0;
    std::int16_t portNumber = 0;
    std::int16_t savedTopIndex = 0;
    std::int16_t routeState = 0;
};

}  // namespace transfer
