/*
 * Draws the fixed surroundings of the list from tables of pieces, and shows or blanks the help
 * lines on their own so that F1 need not redraw the rest. The box is tied to ListPage: its sides
 * cover rows 10 to 16 and its arrows stand on row 13, so the two must change together. Drawing
 * ends in Yellow on light blue wherever drawScreenPieces or hideHelp comes last.
 */
#include "transfer/selection_screen.h"

#include <string>

#include "console/frame.h"
#include "console/screen_piece.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"

namespace transfer {

using console::glyphText;
using console::HorizontalLine;
using console::LightBlue;
using console::LightGrey;
using console::Repeat;
using console::ScreenPiece;
using console::VerticalLine;
using console::Yellow;

namespace {

// Rows 3, 2 and 1, drawn in that order.
constexpr ScreenPiece HelpLines[] = {
    {3, 11, LightGrey, "Use Up/Dn arrow and PgUp/PgDn keys to change Wpt's"},
    {2, 11, LightGrey, "SpaceBar Selects/Deselects individual waypoints"},
    {1, 11, LightGrey, "Ctl+S keys Selects/Deselects all waypoints"},
};
// The longest help line has 50 characters and spans columns 11 to 60; 55 blanks from column 10
// reach column 64 and cover it.
constexpr int HelpBlanks = 55;
constexpr int HelpBlanksColumn = 10;

// The bar on row 23 has 22 copies, the length of the F7 label, the longest one above it.
constexpr ScreenPiece KeyLabels[] = {
    {21, 49, Yellow, "F1 to Toggle Help"},
    {19, 49, Yellow, "F3 to Print"},
    {20, 49, Yellow, "F2 to Up Load"},
    {22, 49, Yellow, "F7 to Up Load as Route"},
    {23, 49, LightGrey, glyphText<console::Square>, 22},
};

// The box around the list rows, the pointer arrows and the headings.
constexpr ScreenPiece ListBox[] = {
    {9, 16, Yellow, glyphText<console::TeeRight>},
    {10, 16, Yellow, glyphText<VerticalLine>, 7, Repeat::Down},
    {17, 16, Yellow, glyphText<console::LowerLeftCorner>},
    {13, 15, Yellow, glyphText<console::RightPointer>},
    {13, 69, Yellow, glyphText<console::LeftPointer>},
    {17, 17, Yellow, glyphText<HorizontalLine>, 51},
    {17, 68, Yellow, glyphText<console::LowerRightCorner>},
    {10, 68, Yellow, glyphText<VerticalLine>, 7, Repeat::Down},
    {9, 68, Yellow, glyphText<console::TeeLeft>},
    {9, 17, Yellow, glyphText<HorizontalLine>, 51},
    {9, 22, Yellow, glyphText<console::TeeUp>},
    {8, 18, Yellow, "WP#"},
    {8, 27, Yellow, "Lat"},
    {8, 39, Yellow, "Lon"},
    {8, 55, Yellow, "Name"},
    {9, 34, Yellow, glyphText<console::TeeUp>},
    {9, 47, Yellow, glyphText<console::TeeUp>},
};

}  // namespace

void drawScreenPieces(console::Console& con, std::span<const ScreenPiece> pieces) {
    console::drawPieces(con, pieces, LightBlue);
    con.setColour(Yellow, LightBlue);
}

// Has to come before a screen's own pieces, since the route number screen writes over this footer.
void drawScreenFrame(console::Console& con) {
    console::drawFrame(con);
    console::drawFooter(con, "Esc to Main Menu");
}

void drawSelectionScreen(console::Console& con, bool withHelp) {
    drawScreenFrame(con);
    if (withHelp) console::drawPieces(con, HelpLines, LightBlue);
    console::drawPieces(con, KeyLabels, LightBlue);
    // Last, because drawScreenPieces also sets the colour for later writes. Within ListBox the row
    // 9 line, columns 17 to 67, comes before the tees at 22, 34 and 47, which it would otherwise
    // wipe out.
    drawScreenPieces(con, ListBox);
}

void drawHelp(console::Console& con) {
    drawScreenPieces(con, HelpLines);
}

void hideHelp(console::Console& con) {
    const std::string blanks(HelpBlanks, ' ');
    // These are the rows HelpLines uses; a help line added on another row would stay visible.
    for (int row = 1; row <= 3; ++row)
        con.printAt(row, HelpBlanksColumn, console::Black, LightBlue, blanks);
    con.setColour(Yellow, LightBlue);
}

}  // namespace transfer
