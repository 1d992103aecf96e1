// The NMEA 0183 checksum, for every sentence TERNO and terno-sim write: the
// exclusive-or of the characters between "$" and "*", written as two
// upper-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace devices {

std::string nmeaChecksum(std::string_view body);

// "$" + body + "*" + its checksum: a whole sentence without its line end.
std::string checksummed(std::string_view body);

}  // namespace devices
