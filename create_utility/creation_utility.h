// terno-create: makes a fresh GPSBAK.DAT of 500 blank waypoints when there
// is none and edits it. It never touches GPSWPT.DAT.
#pragma once

#include "console/console.h"
#include "devices/channels.h"

namespace create_utility {

// From the write test to the end of the program; the screen is left cleared.
void runCreationUtility(console::Console& con, devices::Channels& channels);

}  // namespace create_utility
