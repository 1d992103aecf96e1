#include "transfer/selection_screen.h"

#include <string>

#include "console/frame.h"
#include "transfer/screen_pieces.h"

namespace transfer {

using console::LightGrey;
using console::Yellow;

namespace {

// Rows 3, 2 and 1, drawn in that order.
constexpr ScreenPiece HelpLines[] = {
    {3, 11, LightGrey, "Use Up/Dn arrow and PgUp/PgDn keys to change Wpt's"},
    {2, 11, LightGrey, "SpaceBar Selects/Deselects individual waypoints"},
    {1, 11, LightGrey, "Ctl+S keys Selects/Deselects all waypoints"},
};
constexpr int HelpBlanks = 55;
constexpr int HelpBlanksColumn = 10;

constexpr ScreenPiece KeyLabels[] = {
    {21, 49, Yellow, "F1 to Toggle Help"}, {19, 49, Yellow, "F3 to Print"},
    {20, 49, Yellow, "F2 to Up Load"},     {22, 49, Yellow, "F7 to Up Load as Route"},
    {23, 49, LightGrey, "\xFE", 22},
};

// The box around the list rows, the pointer arrows and the headings.
constexpr ScreenPiece ListBox[] = {
    {9, 16, Yellow, "\xC3"},  {10, 16, Yellow, "\xB3", 7, true},
    {17, 16, Yellow, "\xC0"}, {13, 15, Yellow, "\x10"},
    {13, 69, Yellow, "\x11"}, {17, 17, Yellow, "\xC4", 51},
    {17, 68, Yellow, "\xD9"}, {10, 68, Yellow, "\xB3", 7, true},
    {9, 68, Yellow, "\xB4"},  {9, 17, Yellow, "\xC4", 51},
    {9, 22, Yellow, "\xC1"},  {8, 18, Yellow, "WP#"},
    {8, 27, Yellow, "Lat"},   {8, 39, Yellow, "Lon"},
    {8, 55, Yellow, "Name"},  {9, 34, Yellow, "\xC1"},
    {9, 47, Yellow, "\xC1"},
};

}  // namespace

void drawScreenFrame(console::Console& con) {
    console::drawFrame(con);
    console::drawFooter(con, "Esc to Main Menu");
}

void drawSelectionScreen(console::Console& con, bool withHelp) {
    drawScreenFrame(con);
    if (withHelp) drawPieces(con, HelpLines);
    drawPieces(con, KeyLabels);
    drawPieces(con, ListBox);
}

void drawHelp(console::Console& con) {
    drawPieces(con, HelpLines);
}

void hideHelp(console::Console& con) {
    const std::string blanks(HelpBlanks, ' ');
    for (int row = 1; row <= 3; ++row)
        con.printAt(row, HelpBlanksColumn, console::Black, console::Blue, blanks);
    con.setColour(Yellow, console::Blue);
}

}  // namespace transfer
