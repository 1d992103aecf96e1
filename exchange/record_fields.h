// One library record and the point GPX holds for it, both ways. A record's
// fields usually follow from its position and number; where they do not
// (a field another program wrote in its own way), the field's own text
// travels beside the point, so that nothing of the library is lost.
#pragma once

#include <optional>
#include <string>

#include "exchange/gpx_point.h"
#include "library/waypoint_table.h"

namespace exchange {

// The record a fresh library has at `index`: its number, no name, 0°0'.
const library::WaypointEntry& blankRecord(int index);

// A record holds something when it differs in any field from the record a
// fresh library has at its place.
bool inUse(const library::WaypointTable& table, int index);

// The point of record `index`, with record set and the fields that its
// position and number would not give back.
GpxPoint pointOfRecord(const library::WaypointEntry& entry, int index);

// The record a point becomes at `index`. Its kept fields count only while
// they still stand for the point's position (a point moved by another
// program takes its new one) and, for the number, while it goes back to
// its own record. A position without its field is held within the
// editor's limits, as the editor could not show it otherwise. A record's blank name stays blank
// under the name that gpsbabel makes up for a waypoint without one; any other name is taken.
library::WaypointEntry recordOfPoint(const GpxPoint& point, int index);

}  // namespace exchange
