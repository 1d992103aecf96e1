// The fixed parts of the waypoint selection screen: the frame, the key
// labels, the list box with its headings, and the help lines F1 hides.
#pragma once

#include <span>

#include "console/console.h"
#include "console/screen_piece.h"

namespace transfer {

// `pieces` on the screens' light blue, then Yellow on light blue, the colour
// the screens' own writes expect.
void drawScreenPieces(console::Console& con, std::span<const console::ScreenPiece> pieces);
// The frame with "Esc to Main Menu", shared with the route number screen.
void drawScreenFrame(console::Console& con);
// Everything but the list rows; the help lines only when `withHelp`.
void drawSelectionScreen(console::Console& con, bool withHelp);
void drawHelp(console::Console& con);
void hideHelp(console::Console& con);

}  // namespace transfer
