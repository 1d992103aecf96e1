// The route the user chose on the route number screen. It lives for the
// whole run, so that a route request that stays pending always sends the
// number that was chosen for it.
#pragma once

#include <string>

namespace transfer {

struct RouteChoice {
    int routeNumber = 0;    // 1 to 99 once chosen
    std::string routeKind;  // "C", a complete route, once confirmed
};

}  // namespace transfer
