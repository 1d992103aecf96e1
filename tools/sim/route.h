// The route the vessel sails: chosen with --route by the waypoints' places
// in the library, or by default its first run of named waypoints.
#pragma once

#include <string_view>
#include <vector>

#include "tools/sim/library_reader.h"

namespace sim {

// The longest route terno uploads, and the longest default route.
inline constexpr std::size_t MaxRouteLength = 20;

// "1,2,3": places 1 to LibraryPlaces, none twice in a row. Throws SimError.
std::vector<int> parseRouteOption(std::string_view text);

// The records at those places. Throws SimError for a place past the end of
// the library or a waypoint without a valid position.
std::vector<Waypoint> routeFrom(const std::vector<LibraryRecord>& library,
                                const std::vector<int>& places);

// The first run of consecutive named waypoints with valid positions, at most
// MaxRouteLength. Throws SimError when the library names none.
std::vector<Waypoint> defaultRoute(const std::vector<LibraryRecord>& library);

}  // namespace sim
