// The texts the terminal shows besides the program's screen: the request to
// enlarge a terminal that is too small, and the last screen's text left in
// the scrollback after the program ends.
#pragma once

#include <string>
#include <vector>

#include "console/terminal/screen.h"

namespace console {

// The smallest terminal that shows the screen: row 25 is always blank, so
// 24 rows will do.
inline constexpr int NeededColumns = Screen::Columns;
inline constexpr int NeededRows = Screen::Rows - 1;

// The request for a terminal of `columns` x `rows`, broken at blanks into
// lines of at most `columns` characters.
std::vector<std::string> sizeRequest(int columns, int rows);

// The glyphs of one row, in UTF-8 or as ASCII stand-ins, trailing blanks
// trimmed.
std::string rowGlyphs(const Screen& screen, int row, bool unicode);

// The rows of the screen up to its last non-blank one, each ended by a
// newline; empty for a blank screen.
std::string farewellText(const Screen& screen, bool unicode);

}  // namespace console
