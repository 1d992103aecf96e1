// What an open string names: a serial port with its line settings, a printer
// port, or a file in the library directory. Parsed, never compared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "devices/ports.h"

namespace devices {

struct SerialSettings {
    Port port = Port::Com1;  // COM1 or COM2
    int speed = 4800;
    char parity = 'N';  // 'N', 'E' or 'O'
    int dataBits = 8;
    int stopBits = 1;
    // Modem-line time-outs in ms; 0 means the line is never examined.
    int ctsTimeoutMs = 1000;
    int dsrTimeoutMs = 1000;
    int cdTimeoutMs = 0;
    std::size_t receiveBufferSize = 512;
    std::size_t transmitBufferSize = 512;

    // How long an open waits for DSR (and DCD when CD is set).
    int openTimeoutMs() const { return 10 * std::max(cdTimeoutMs, dsrTimeoutMs); }
    // A character on the line: its start bit, data bits, parity bit and stop bits.
    int bitsPerCharacter() const { return 1 + dataBits + (parity == 'N' ? 0 : 1) + stopBits; }
};

struct PrinterTarget {
    Port port = Port::Lpt1;  // LPT1 or LPT2
};

struct FileTarget {
    std::string name;  // lower case, as the file is created
};

using TargetDescription = std::variant<SerialSettings, PrinterTarget, FileTarget>;

// Throws console::Failure ("open COM1", what is wrong) on an unknown option
// or a malformed field.
TargetDescription parseOpenString(std::string_view openString);

// The whole of `text` as a decimal number from 0 to 65535, or nothing: the
// open strings' fields and options, and the network ports.
std::optional<int> parseNumber(std::string_view text);

// The name a target has in messages: "COM1", "LPT2", "GPSWPT.DAT".
std::string displayName(const TargetDescription& target);

}  // namespace devices
