/*
 * The checksum is taken over the body alone, without "$" or "*".
 */
#include "tools/sim/checksum.h"

namespace sim {

std::string sentence(std::string_view body) {
    return "$" + std::string(body) + "*" + nmeaChecksum(body);
}

}  // namespace sim
