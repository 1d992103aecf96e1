// The NMEA 0183 checksum: the exclusive-or of the characters between "$"
// and "*", written as two upper-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace sim {

std::string nmeaChecksum(std::string_view body);

// "$" + body + "*" + checksum: a whole sentence without its line end.
std::string sentence(std::string_view body);

}  // namespace sim
