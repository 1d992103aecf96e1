// terno-create's own screens, on black: the creation screen, the
// write-protection screen and the screen for a failure inside its editor.
#pragma once

#include "console/console.h"
#include "console/flow/failure.h"

namespace create_utility {

// Drawn over the cleared screen; the colour is left at 14/0.
void drawCreationScreen(console::Console& con);
void drawWriteProtectionScreen(console::Console& con);
// What failed and why, and that GPSBAK.DAT keeps what was last saved.
void drawFailureScreen(console::Console& con, const console::Failure& failure);

}  // namespace create_utility
