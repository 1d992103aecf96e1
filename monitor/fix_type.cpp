#include "monitor/fix_type.h"

#include <array>

namespace monitor {

namespace {

// By quality: no fix, GPS, differential, precise (PPS), RTK fixed and
// float, dead reckoning, manual input and simulation.
constexpr std::array<std::string_view, 9> Words = {"None", "GPS", "DGPS", "PPS", "RTK",
                                                   "FRTK", "DR",  "Man",  "Sim"};

}  // namespace

std::string_view fixTypeWord(std::string_view fixQuality) {
    if (fixQuality.size() != 1 || fixQuality[0] < '0' || fixQuality[0] > '8') return {};
    return Words[static_cast<std::size_t>(fixQuality[0] - '0')];
}

}  // namespace monitor
