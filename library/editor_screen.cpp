#include "library/editor_screen.h"

#include <string>

#include "console/frame.h"
#include "library/cursor_columns.h"

namespace library {

namespace {

using console::LightGrey;
using console::Yellow;

constexpr int MarkerRow = 13;
constexpr char Marker = '\xD0';
constexpr int LightRed = 12;

// The one-row box around the edit row with its headings, in drawing order.
constexpr ScreenRun Box[] = {
    {11, 16, Yellow, "\xC3"},     {12, 16, Yellow, "\xB3"}, {13, 16, Yellow, "\xC0"},
    {12, 15, Yellow, "\x10"},     {12, 69, Yellow, "\x11"}, {13, 17, Yellow, "\xC4", 51},
    {13, 68, Yellow, "\xD9"},     {12, 68, Yellow, "\xB3"}, {11, 68, Yellow, "\xB4"},
    {11, 17, Yellow, "\xC4", 51}, {11, 22, Yellow, "\xC5"}, {10, 18, Yellow, "WP#"},
    {10, 27, Yellow, "Lat"},      {10, 39, Yellow, "Lon"},  {10, 55, Yellow, "Name"},
    {11, 34, Yellow, "\xC5"},     {11, 47, Yellow, "\xC5"}, {11, 49, Yellow, "\xC2"},
    {11, 66, Yellow, "\xC2"},
};

constexpr int HelpRow = 15;
constexpr int HelpColumn = 16;
constexpr const char* HelpLines[] = {
    "N/S, E/W keys toggle North/South, East/West.",
    "Use L/R arrow keys or SpaceBar to move cursor.",
    "Use Up/Down arrow and PgUp/PgDn keys to change WP.",
    "Ins key inserts character while in the Name field.",
};
constexpr int HelpBlanks = 53;

void draw(console::Console& con, const EditorStyle& style, const ScreenRun& run) {
    std::string text;
    for (int i = 0; i < run.count; ++i) text += run.text;
    con.printAt(run.row, run.column, run.foreground, style.background, text);
}

}  // namespace

void drawEditorScreen(console::Console& con, const EditorStyle& style) {
    con.setColour(Yellow, style.background);
    con.clearScreen();
    if (style.framed) {
        console::drawFrame(con);
        console::drawFooter(con, "Esc to Main Menu");
    }
    for (const ScreenRun& run : Box) draw(con, style, run);
    drawHelp(con, style);
    for (const ScreenRun& run : style.labels) draw(con, style, run);
    con.setColour(Yellow, style.background);
}

void drawHelp(console::Console& con, const EditorStyle& style) {
    int row = HelpRow;
    for (const char* line : HelpLines)
        con.printAt(row++, HelpColumn, LightGrey, style.background, line);
    con.setColour(Yellow, style.background);
}

void hideHelp(console::Console& con, const EditorStyle& style) {
    for (int row = HelpRow; row < HelpRow + 4; ++row)
        con.printAt(row, HelpColumn, Yellow, style.background, std::string(HelpBlanks, ' '));
}

void drawEditRow(console::Console& con, const EditorStyle& style, const WaypointEntry& entry) {
    std::string row;
    row.append(entry.number.text()).append(3, ' ');
    row.append(entry.latitude.text()).append(3, ' ');
    row.append(entry.longitude.text()).append(3, ' ');
    row.append(entry.name.text());
    con.printAt(12, 18, Yellow, style.background, row);
}

void drawMarker(console::Console& con, const EditorStyle& style, int column) {
    const int foreground = column == PastNameColumn ? LightRed : Yellow;
    con.printAt(MarkerRow, column, foreground, style.background, std::string(1, Marker));
}

void eraseMarker(console::Console& con, const EditorStyle& style, int column) {
    con.printAt(MarkerRow, column, Yellow, style.background,
                std::string(1, console::HorizontalLine));
}

}  // namespace library
