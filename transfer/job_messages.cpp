/*
 * Writes the two-line notice with which startPrint and startUpload end when firstMarked() returns
 * 0.
 */
#include "transfer/job_messages.h"

#include "console/frame.h"

namespace transfer {

void showNothingSelected(console::Console& con) {
    con.printAt(20, 20, console::Yellow, console::LightBlue, "No waypoints selected...");
    con.printAt(21, 20, console::Yellow, console::LightBlue, "Select and try again...");
}

}  // namespace transfer
