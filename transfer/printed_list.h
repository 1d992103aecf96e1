// The printed list: a heading, a rule and one line per marked waypoint on
// the printer the shell opened; Esc stops it at a page advance.
#pragma once

#include <string>

#include "library/waypoint_table.h"
#include "transfer/transfer_call.h"

namespace transfer {

// The line of one waypoint, its fields at their full widths.
std::string printedLine(const library::WaypointEntry& entry);

// The job's check and opening, the heading, then the first lines.
Next startPrint(TransferCall& call);
// Prints up to the next page advance or to the end; Return when Esc
// stopped it.
Next printStep(TransferCall& call);

}  // namespace transfer
