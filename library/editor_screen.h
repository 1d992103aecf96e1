// The library editor's screen: the fixed parts drawn once, the help lines
// that F1 hides and shows, the edit row and the cursor marker under it.
#pragma once

#include "console/console.h"
#include "library/editor_style.h"
#include "library/waypoint_table.h"

namespace library {

// Clears the screen and draws everything but the edit row.
void drawEditorScreen(console::Console& con, const EditorStyle& style);
void drawHelp(console::Console& con, const EditorStyle& style);
void hideHelp(console::Console& con, const EditorStyle& style);
// Row 12 from column 18: number, latitude, longitude and name, three blanks apart.
void drawEditRow(console::Console& con, const EditorStyle& style, const WaypointEntry& entry);
// The marker on the box's bottom edge, and that edge put back where it was.
void drawMarker(console::Console& con, const EditorStyle& style, int column);
void eraseMarker(console::Console& con, const EditorStyle& style, int column);

}  // namespace library
