/*
 * Folds a sentence's body into one byte and frames the body with it.
 */
#include "devices/nmea_checksum.h"

#include <cstdint>

namespace devices {

std::string nmeaChecksum(std::string_view body) {
    std::uint8_t sum = 0;
    for (char c : body) sum ^= static_cast<std::uint8_t>(c);
    constexpr char Hex[] = "0123456789ABCDEF";
    // A sum of 5 gives "05".
    return {Hex[sum >> 4], Hex[sum & 0x0F]};
}

std::string checksummed(std::string_view body) {
    return "$" + std::string(body) + "*" + nmeaChecksum(body);
}

}  // namespace devices
