/*
 * Paints the library editor's screen in layers that share fixed rows and columns. drawEditorScreen
 * lays down the background, box, help and labels; the other functions then repaint single parts in
 * place without clearing. The edit row has to land on the columns that cursor_columns.h defines,
 * because the marker is drawn below it by the same column numbers.
 */
#include "library/editor_screen.h"

#include <string>

#include "console/frame.h"
#include "console/screen_piece.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"
#include "library/cursor_columns.h"

namespace library {

namespace {

using console::glyphText;
using console::HorizontalLine;
using console::LightGrey;
using console::VerticalLine;
using console::Yellow;

constexpr int MarkerRow = 13;
// Marks the cursor's column on the box's lower line.
constexpr char Marker = console::TeeUpDouble;

// The one-row box around the edit row with its headings, in drawing order.
constexpr console::ScreenPiece Box[] = {
    {11, 16, Yellow, glyphText<console::TeeRight>},
    {12, 16, Yellow, glyphText<VerticalLine>},
    {13, 16, Yellow, glyphText<console::LowerLeftCorner>},
    {12, 15, Yellow, glyphText<console::RightPointer>},
    {12, 69, Yellow, glyphText<console::LeftPointer>},
    {13, 17, Yellow, glyphText<HorizontalLine>, 51},
    {13, 68, Yellow, glyphText<console::LowerRightCorner>},
    {12, 68, Yellow, glyphText<VerticalLine>},
    {11, 68, Yellow, glyphText<console::TeeLeft>},
    {11, 17, Yellow, glyphText<HorizontalLine>, 51},
    {11, 22, Yellow, glyphText<console::Cross>},
    {10, 18, Yellow, "WP#"},
    {10, 27, Yellow, "Lat"},
    {10, 39, Yellow, "Lon"},
    {10, 55, Yellow, "Name"},
    {11, 34, Yellow, glyphText<console::Cross>},
    {11, 47, Yellow, glyphText<console::Cross>},
    {11, 49, Yellow, glyphText<console::TeeDown>},
    {11, 66, Yellow, glyphText<console::TeeDown>},
};

constexpr int HelpRow = 15;
constexpr int HelpColumn = 16;
constexpr const char* HelpLines[] = {
    "N/S, E/W keys toggle North/South, East/West.",
    "Use L/R arrow keys or SpaceBar to move cursor.",
    "Use Up/Down arrow and PgUp/PgDn keys to change WP.",
    "Ins key inserts character while in the Name field.",
};
// The longest help line has 50 characters, so 53 blanks wipe any of them; from column 16 they end
// at 68, the box's right edge. A longer help line would need more.
constexpr int HelpBlanks = 53;

}  // namespace

void drawEditorScreen(console::Console& con, const EditorStyle& style) {
    con.setColour(Yellow, style.background);
    con.clearScreen();
    if (style.framed) {
        console::drawFrame(con);
        console::drawFooter(con, style.leavingFooter);
    }
    // Pieces are drawn in array order: on row 11 the crosses and the two downward tees must follow
    // the horizontal line, which would otherwise overwrite them.
    console::drawPieces(con, Box, style.background);
    drawHelp(con, style);
    console::drawPieces(con, style.labels, style.background);
    con.setColour(Yellow, style.background);
}

void drawHelp(console::Console& con, const EditorStyle& style) {
    int row = HelpRow;
    for (const char* line : HelpLines)
        con.printAt(row++, HelpColumn, LightGrey, style.background, line);
    con.setColour(Yellow, style.background);
}

void hideHelp(console::Console& con, const EditorStyle& style) {
    // The 4 is the number of entries in HelpLines, giving rows 15 to 18. A fifth line would be
    // drawn by drawHelp but left standing here unless this changes too.
    for (int row = HelpRow; row < HelpRow + 4; ++row)
        con.printAt(row, HelpColumn, Yellow, style.background, std::string(HelpBlanks, ' '));
}

// The row starts at column 18, so a three-character number and three blanks put the latitude at
// 24. Nine characters of latitude then put the longitude at 36, and ten of longitude put the name
// at 49.
void drawEditRow(console::Console& con, const EditorStyle& style, const WaypointEntry& entry) {
    std::string row;
    row.append(entry.number.text()).append(3, ' ');
    row.append(entry.latitude.text()).append(3, ' ');
    row.append(entry.longitude.text()).append(3, ' ');
    row.append(entry.name.text());
    con.printAt(12, 18, Yellow, style.background, row);
}

// The marker turns red at column 67, past the name's last position, where no character is
// accepted.
void drawMarker(console::Console& con, const EditorStyle& style, int column) {
    const int foreground = column == PastNameColumn ? console::LightRed : Yellow;
    con.printAt(MarkerRow, column, foreground, style.background, glyphText<Marker>);
}

// Needs the column the marker was drawn at, before the cursor moves on.
void eraseMarker(console::Console& con, const EditorStyle& style, int column) {
    con.printAt(MarkerRow, column, Yellow, style.background, glyphText<HorizontalLine>);
}

}  // namespace library
