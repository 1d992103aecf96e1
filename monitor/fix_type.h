// The word for a GGA fix quality, as the screen and the data log show it.
#pragma once

#include <string_view>

namespace monitor {

// "None", "GPS", "DGPS", "PPS", "RTK", "FRTK", "DR", "Man" or "Sim" for the
// qualities 0 to 8; empty for anything else.
std::string_view fixTypeWord(std::string_view fixQuality);

}  // namespace monitor
