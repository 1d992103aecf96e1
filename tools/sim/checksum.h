// The sentences terno-sim writes, checksummed as every NMEA 0183 sentence is
// (devices/nmea_checksum.h).
#pragma once

#include <string>
#include <string_view>

#include "devices/nmea_checksum.h"

namespace sim {

using devices::nmeaChecksum;

// "$" + body + "*" + checksum: a whole sentence without its line end.
std::string sentence(std::string_view body);

}  // namespace sim
