// The points of a GPX 1.1 (or 1.0) file: every waypoint, then every
// route's points in their order. Tracks are not read: the library holds
// waypoints.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/gpx_point.h"

namespace exchange {

struct GpxContents {
    std::vector<GpxPoint> points;
    // What was read but not taken, one line each: a route point that is a
    // waypoint read already, a track.
    std::vector<std::string> skipped;
};

// Looks at each point as it is taken, before any after it is read: a check
// that throws stops the reading there.
using PointCheck = std::function<void(const GpxPoint&)>;

// `shownName` names the file in failures ("read w.gpx"), which are
// console::Failure: not XML (pugixml's reason and where), not GPX, a point
// without a valid position, an entity that is not XML's own; or the
// check's own.
GpxContents readGpx(const std::string& bytes, const std::string& shownName,
                    const PointCheck& check = {});

}  // namespace exchange
