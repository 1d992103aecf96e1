// Route upload: the route number screen, the limit of 20 waypoints and the
// "$GPRTE" sentences that carry the whole route.
#pragma once

#include <string>
#include <vector>

#include "library/waypoint_table.h"
#include "transfer/mark_table.h"
#include "transfer/route_choice.h"
#include "transfer/transfer_call.h"

namespace transfer {

inline constexpr int MaximumRouteWaypoints = 20;

// The route number screen, until Enter or Alt+F confirms the number or Esc
// cancels; it leaves the screen cleared.
void runRouteNumberScreen(TransferCall& call);

// "01" to "99".
std::string routeNumberText(int routeNumber);

// False, with the three messages on the screen, when more waypoints are
// marked than a route holds; otherwise clears those messages.
bool routeChecksPass(TransferCall& call);

// The classic route of every marked waypoint, in index order, without the
// line end.
std::string routeSentence(const MarkTable& marks, const library::WaypointTable& waypoints,
                          const RouteChoice& route);
// The same route in NMEA 0183 sentences, each with its line end.
std::vector<std::string> nmeaRoute(const MarkTable& marks, const library::WaypointTable& waypoints,
                                   const RouteChoice& route);

}  // namespace transfer
