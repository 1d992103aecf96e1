// The waypoints and routes a receiver or a plotter sends when it is asked
// to transfer them: its $--WPL and $--RTE sentences, from any talker, read
// one line at a time. A sentence may carry a checksum or not; one whose
// checksum is wrong, or that says no waypoint or route part, is refused and
// counted, and every other sentence is passed over.
//
// A route comes in a set of RTE sentences, numbered 1 to its total; only a
// complete set counts. A sender may send the same set again (TERNO's own
// upload sends the whole set once for every waypoint of the route), so a
// complete set replaces the route of the same id that came before it, and
// a waypoint sent again under the same name replaces its position.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exchange/coordinates.h"

namespace exchange {

struct ReceivedWaypoint {
    // UTF-8, as the GPX will hold it.
    std::string name;
    Thousandths latitude = 0;
    Thousandths longitude = 0;
};

struct ReceivedRoute {
    // The route's id as sent (UTF-8): "01", "HOME".
    std::string id;
    // The names of its waypoints, in order (UTF-8).
    std::vector<std::string> points;
};

struct Received {
    // In the order each name first came.
    std::vector<ReceivedWaypoint> waypoints;
    // In the order each id first completed.
    std::vector<ReceivedRoute> routes;
    // Sentences refused: a wrong checksum, a waypoint or route part that
    // could not be read, a route part without the parts before it.
    int refused = 0;
};

class TransferSentences {
  public:
    // One line as the port gave it, without its line end. Returns whether
    // it was a waypoint or route sentence (taken or refused), so that the
    // caller knows the transfer is still going on.
    bool take(std::string_view line);
    const Received& received() const { return received_; }

  private:
    // A route whose parts are still coming.
    struct PartialRoute {
        ReceivedRoute route;
        int total = 0;
        int next = 1;
    };

    bool takeWaypoint(const std::vector<std::string_view>& fields);
    bool takeRoutePart(const std::vector<std::string_view>& fields);
    void complete(ReceivedRoute route);

    Received received_;
    // Where each waypoint's name is in received_.waypoints: a receiver may
    // hold thousands.
    std::unordered_map<std::string, std::size_t> waypointAt_;
    std::vector<PartialRoute> partial_;
};

// "14 waypoints, 2 routes, 1 refused": what has come so far.
std::string receivedSummary(const Received& received);

}  // namespace exchange
