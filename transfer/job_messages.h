// The message a job leaves when it finds nothing to do.
#pragma once

#include "console/console.h"

namespace transfer {

// "No waypoints selected..." and "Select and try again..." at rows 20 and 21.
void showNothingSelected(console::Console& con);

}  // namespace transfer
