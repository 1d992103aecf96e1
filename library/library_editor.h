// The waypoint library editor of the main menu's second item.
#pragma once

#include "console/console.h"
#include "devices/channels.h"

namespace library {

// Edits GPSWPT.DAT; removes the scratch file GPTST.DAT before it returns.
void EditWaypointLibrary(console::Console& con, devices::Channels& channels);

}  // namespace library
