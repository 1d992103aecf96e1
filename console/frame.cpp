/*
 * Draws the parts that the screens share, straight onto the Console. drawFrame and drawFooter both
 * end with yellow on LightBlue set, so text printed next matches the frame. The footer lands on
 * the cells of the frame's own top text, so drawFrame has to run before drawFooter.
 */
#include "console/frame.h"

#include <string>

#include "console/screen_piece.h"

namespace console {

namespace {

// The two side bars and the four corner pieces, in drawing order.
constexpr ScreenPiece FrameSides[] = {
    {6, 11, Yellow, glyphText<FullBlock>, 14, Repeat::Down},
    {6, 72, Yellow, glyphText<FullBlock>, 14, Repeat::Down},
    {5, 11, Yellow, glyphText<LowerHalfBlock>, 5},
    {5, 68, Yellow, glyphText<LowerHalfBlock>, 5},
    {20, 11, Yellow, glyphText<UpperHalfBlock>, 5},
    {20, 68, Yellow, glyphText<UpperHalfBlock>, 5},
};

}  // namespace

void paintScreen(Console& con) {
    const std::string blanks(Screen::Columns, ' ');
    // Each row gets its own cursor move, because Screen::printText stops at the right edge and
    // Screen::clearScreen leaves the last row alone.
    for (int row = 1; row <= Screen::Rows; ++row) {
        con.setCursor(row, 1);
        con.setColour(Yellow, LightBlue);
        con.printText(blanks);
    }
}

void drawRun(Console& con, int row, int column, int count, char character, int foreground,
             int background) {
    con.setColour(foreground, background);
    con.setCursor(row, column);
    con.printText(std::string(count, character));
}

void drawFrameSides(Console& con, int background) {
    drawPieces(con, FrameSides, background);
}

void drawFrame(Console& con) {
    con.printAt(5, 18, Yellow, LightBlue, "Esc to Exit");
    // Eleven squares, one under each character of "Esc to Exit": columns 18 to 28.
    drawRun(con, 6, 18, 11, Square, LightGrey, LightBlue);
    drawFrameSides(con, LightBlue);
    con.setCursor(12, 11);
    con.setColour(Yellow, LightBlue);
}

void drawFooter(Console& con, std::string_view footer) {
    con.printAt(5, 18, Yellow, LightBlue, footer);
    drawRun(con, 6, 18, static_cast<int>(footer.size()), Square, LightGrey, LightBlue);
    con.setColour(Yellow, LightBlue);
}

}  // namespace console
