// The six integers the shell keeps for the transfer screen between its
// calls and passes by reference on every call, and the values they take.
#pragma once

#include <cstdint>

namespace transfer {

struct TransferContext {
    std::int16_t transferState = 0;
    std::int16_t allMarked = 0;
    std::int16_t helpHidden = 0;
    std::int16_t portNumber = 0;
    std::int16_t savedTopIndex = 0;
    std::int16_t routeState = 0;
};

// transferState. On entry 0 is a fresh start, on return the way back to the
// main menu, in between the screen waiting for keys; 1 and 2 ask the shell
// for a port on return and say it was opened on entry.
inline constexpr std::int16_t WaitingForKeys = 0;
inline constexpr std::int16_t PrinterPort = 1;
inline constexpr std::int16_t SerialPort = 2;
inline constexpr std::int16_t Completing = 3;
inline constexpr std::int16_t Uploading = 4;
inline constexpr std::int16_t Printing = 5;
inline constexpr std::int16_t SerialChoiceCancelled = 6;
inline constexpr std::int16_t PrinterChoiceCancelled = 7;

// routeState.
inline constexpr std::int16_t NoRoute = 0;
inline constexpr std::int16_t RouteAsked = 1;
inline constexpr std::int16_t RouteConfirmed = 3;

}  // namespace transfer
