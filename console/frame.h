// The screen pieces every screen shares: the painter, the standard frame
// and a footer with its underline. The palette and the glyph names come
// with it, as every screen drawing a frame uses them.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"

namespace console {

// All 25 rows blank in yellow on blue, row 25 included.
void paintScreen(Console& con);
// The two side bars with their corner pieces, on `background`.
void drawFrameSides(Console& con, int background);
// The standard frame on blue: the sides and "Esc to Exit" on top.
void drawFrame(Console& con);
// A footer printed over "Esc to Exit" and underlined for exactly its length.
void drawFooter(Console& con, std::string_view footer);
// `count` copies of one character from (row, column) in the given colour.
void drawRun(Console& con, int row, int column, int count, char character, int foreground,
             int background);

}  // namespace console
