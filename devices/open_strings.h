// The open strings of the serial ports and the printers, one row per port:
// the first row is COM1 or LPT1, the second COM2 or LPT2, in the order the
// port screens list them.
#pragma once

#include <string_view>

namespace devices {

struct SerialOpenStrings {
    // The port as messages name it.
    std::string_view name;
    // The monitor only reads, into a receive ring of 17000 characters.
    std::string_view monitor;
    // The upload port screen's open, which proves the port before the
    // transfer screen runs the upload.
    std::string_view uploadCheck;
    // The upload's own open, on the port the upload port screen chose.
    std::string_view upload;
};

// The transmit buffer size (TB) is the buffer an upload's writes fill and
// the line empties at the port's speed (TransmitBuffer): how far the
// program runs ahead of the line, never how fast the line goes. So COM1's
// 2100 on the port screen against 2048 everywhere else changes no byte and
// no upload's duration, since that open sends nothing; no reason for the
// difference is known, and the strings stay as the ports have always been
// opened with them.
inline constexpr SerialOpenStrings SerialPorts[2] = {
    {"COM1", "COM1:4800,N,8,1,CS250,DS250,RB17000", "COM1:4800,N,8,1,CS250,DS250,TB2100",
     "COM1:4800,N,8,1,CS250,DS250,TB2048"},
    {"COM2", "COM2:4800,N,8,1,CS250,DS250,RB17000", "COM2:4800,N,8,1,CS250,DS250,TB2048",
     "COM2:4800,N,8,1,CS250,DS250,TB2048"},
};

// A printer's open string is its name, as messages give it too.
inline constexpr std::string_view PrinterPorts[2] = {"LPT1", "LPT2"};

}  // namespace devices
