// The four ports the screens name, one row each in one table: the name the
// screens and messages give it, the variable that says where it leads on
// this machine, and, for a serial port, the open strings it is opened with
// and the data event it raises. A printer's open string is its name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "console/flow/events.h"

namespace devices {

enum class Port { Com1, Com2, Lpt1, Lpt2 };

struct PortRow {
    Port port;
    std::string_view name;
    std::string_view variable;
    // The monitor only reads, into a receive ring of 17000 characters.
    std::string_view monitor;
    // The upload port screen's open, which proves the port before the
    // transfer screen runs the upload.
    std::string_view uploadCheck;
    // The upload's own open, on the port the upload port screen chose.
    std::string_view upload;
    console::EventSource dataEvent;
};

// The transmit buffer size (TB) is the buffer an upload's writes fill and
// the line empties at the port's speed (TransmitBuffer): how far the
// program runs ahead of the line, never how fast the line goes. So COM1's
// 2100 on the port screen against 2048 everywhere else changes no byte and
// no upload's duration, since that open sends nothing; no reason for the
// difference is known, and the strings stay as the ports have always been
// opened with them. A printer raises no data event; its row names COM1's
// only to fill the field.
inline constexpr std::array<PortRow, 4> Ports{{
    {Port::Com1, "COM1", "TERNO_COM1", "COM1:4800,N,8,1,CS250,DS250,RB17000",
     "COM1:4800,N,8,1,CS250,DS250,TB2100", "COM1:4800,N,8,1,CS250,DS250,TB2048",
     console::EventSource::SerialData1},
    {Port::Com2, "COM2", "TERNO_COM2", "COM2:4800,N,8,1,CS250,DS250,RB17000",
     "COM2:4800,N,8,1,CS250,DS250,TB2048", "COM2:4800,N,8,1,CS250,DS250,TB2048",
     console::EventSource::SerialData2},
    {Port::Lpt1, "LPT1", "TERNO_LPT1", "", "", "", console::EventSource::SerialData1},
    {Port::Lpt2, "LPT2", "TERNO_LPT2", "", "", "", console::EventSource::SerialData1},
}};

constexpr const PortRow& portRow(Port port) {
    return Ports[static_cast<std::size_t>(port)];
}

// The port the `index`th choice of a port screen names (0 or 1).
constexpr Port serialPort(int index) {
    return index == 1 ? Port::Com2 : Port::Com1;
}
constexpr Port printerPort(int index) {
    return index == 1 ? Port::Lpt2 : Port::Lpt1;
}
constexpr bool isSerial(Port port) {
    return port == Port::Com1 || port == Port::Com2;
}

// A port's place among the two of its kind: 0 for COM1 and LPT1.
constexpr int portIndex(Port port) {
    return port == Port::Com2 || port == Port::Lpt2 ? 1 : 0;
}

// The port a name ("COM2", "LPT1") stands for; none for any other name.
constexpr std::optional<Port> portNamed(std::string_view name) {
    for (const PortRow& row : Ports)
        if (row.name == name) return row.port;
    return std::nullopt;
}

}  // namespace devices
