// Points into library records: a point of TERNO's export back into its own
// record, every other point into the free records in ascending order, but
// for a point that a record holds already and one that would read as an
// empty record.
#pragma once

#include <string>
#include <vector>

#include "exchange/gpx_point.h"
#include "library/waypoint_table.h"

namespace exchange {

struct Placement {
    // One line a point: "005 HARBOUR ENTRANCE", with what it replaced.
    std::vector<std::string> placed;
    // A name that the library holds otherwise: "Île d'Yeu" -> "?le d'Yeu".
    std::vector<std::string> renamed;
    // A position held within the editor's limits:
    // "003 POLE: 9000.000N 00000.000W -> 8959.999N 00000.000W".
    std::vector<std::string> held;
    // A point not placed, and why:
    // "waypoint \"NAB\" on line 4: already in record 014".
    std::vector<std::string> skipped;
    // How many of those a record holds already.
    std::size_t alreadyHeld = 0;
};

// Fills `table` with `points`, their records as RecordRoom counts them.
// When the points do not fit, throws console::Failure of `operation` and
// leaves `table` as it was.
Placement placePoints(library::WaypointTable& table, const std::vector<GpxPoint>& points,
                      const std::string& operation);

}  // namespace exchange
