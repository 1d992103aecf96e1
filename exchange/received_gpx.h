// What a receiver's transfer gave, as a GPX 1.1 document that terno-gpx
// imports like any other: each waypoint a <wpt>, each route an <rte> of
// its points in order, each at the position of the received waypoint of
// its name.
#pragma once

#include <string>
#include <vector>

#include "exchange/transfer_sentences.h"

namespace exchange {

struct ReceivedGpx {
    std::string gpx;
    // One line for each route point left out because no waypoint of its
    // name was received: "route \"01\" names waypoint \"007\", which was
    // not received; left out".
    std::vector<std::string> leftOut;
};

ReceivedGpx gpxOfReceived(const Received& received);

}  // namespace exchange
