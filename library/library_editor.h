// The waypoint library editor: one waypoint at a time on the edit row, its
// coordinates typed over character by character under per-column rules,
// F2 and Esc writing the whole library back.
#pragma once

#include "console/console.h"
#include "devices/channels.h"
#include "library/editor_style.h"
#include "library/waypoint_table.h"

namespace library {

// Loads the style's library into `table` and edits it until Esc, which saves
// it, closes every channel and removes the scratch file GPTST.DAT. Failures
// go to the caller's recovery; unsaved changes are then lost.
void EditWaypointLibrary(console::Console& con, devices::Channels& channels, WaypointTable& table,
                         const EditorStyle& style);

}  // namespace library
