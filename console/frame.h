// The screen pieces every screen shares: the painter, the standard frame
// and a footer with its underline.
#pragma once

#include <string_view>

#include "console/console.h"

namespace console {

// Colours the screens use, as the program passes them.
inline constexpr int Black = 0;
inline constexpr int LightGrey = 7;
inline constexpr int Yellow = 14;
inline constexpr int Blue = 9;
inline constexpr int Grey = 15;

// Codes of the code page 437 glyphs the frames use.
inline constexpr char FullBlock = '\xDB';
inline constexpr char LowerHalfBlock = '\xDC';
inline constexpr char UpperHalfBlock = '\xDF';
inline constexpr char HorizontalLine = '\xC4';
inline constexpr char Square = '\xFE';

// All 25 rows blank in yellow on blue, row 25 included.
void paintScreen(Console& con);
// The two side bars with their corner pieces and "Esc to Exit" on top.
void drawFrame(Console& con);
// A footer printed over "Esc to Exit" and underlined for exactly its length.
void drawFooter(Console& con, std::string_view footer);
// `count` copies of one character from (row, column) in the given colour.
void drawRun(Console& con, int row, int column, int count, char character, int foreground,
             int background);

}  // namespace console
