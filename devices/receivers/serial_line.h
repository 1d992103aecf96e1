// The terminal-driver side of a serial port: raw line settings, the modem
// lines and the receive error counters, each where the driver has them.
#pragma once

#include <optional>
#include <string>

#include "devices/open_string.h"

namespace devices {

// Raw mode at the settings' speed, parity and bits: no flow control, no
// translation of line ends, CLOCAL and CREAD. Throws console::Failure
// (`operation`) when the device refuses or changes the settings.
void applyLineSettings(int fd, const SerialSettings& settings, const std::string& operation);

// Whether the line can run at `speed` baud.
bool supportedSpeed(int speed);

// The slave side of a pseudo-terminal, whose master may hold it in its own way.
bool isPseudoTerminal(int fd);

// The TIOCM_* bits, or nothing when the device cannot report its lines.
std::optional<int> modemLines(int fd);

// Overruns, framing errors and breaks counted so far, where the driver counts them.
std::optional<long> lineErrorCount(int fd);

// Characters waiting in the driver: received, and queued for sending.
int pendingInput(int fd);
std::optional<int> pendingOutput(int fd);

}  // namespace devices
