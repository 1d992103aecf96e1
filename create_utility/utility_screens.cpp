#include "create_utility/utility_screens.h"

#include <string>
#include <string_view>

#include "console/frame.h"
#include "library/library_file.h"

namespace create_utility {

namespace {

using console::Black;
using console::LightGrey;
using console::Yellow;

// `text` printed `count` times from (row, column), along the row or down
// the column.
struct Piece {
    int row;
    int column;
    int foreground;
    std::string_view text;
    int count = 1;
    bool downwards = false;
};

constexpr std::string_view Square = "\xFE";

constexpr Piece CreationScreen[] = {
    {20, 18, Yellow, "Esc to Exit"},
    {21, 18, LightGrey, Square, 11},
    {6, 11, Yellow, "\xDB", 14, true},
    {6, 72, Yellow, "\xDB", 14, true},
    {5, 11, Yellow, "\xDC", 5},
    {5, 68, Yellow, "\xDC", 5},
    {20, 11, Yellow, "\xDF", 5},
    {20, 68, Yellow, "\xDF", 5},
    {4, 29, Yellow, "CREATE LIBRARY UTILITY"},
    {5, 27, Yellow, "\xC4", 26},
    {7, 18, Yellow, "This utility creates a 500 waypoint data file"},
    {8, 18, Yellow, "named GPSBAK.DAT in the current directory. "},
    {9, 18, Yellow, "It then starts the waypoint data file edit mode."},
    {11, 18, Yellow, "If GPSBAK.DAT already exists, the program will"},
    {12, 18, Yellow, "immediately enter edit mode at start up.  In order"},
    {13, 18, Yellow, "to make additional library files you must either"},
    {14, 18, Yellow, "rename or move the current GPSBAK.DAT file."},
    {16, 18, Yellow, "It is not necessary to run this utility in order"},
    {17, 18, Yellow, "to run the TERNO program, which uses the data file"},
    {18, 18, Yellow, "GPSWPT.DAT and only a file with that name."},
    {20, 51, Yellow, "Enter to Create"},
    {21, 51, LightGrey, Square, 15},
};

constexpr int MessageColumn = 10;
// The widest text that fits from the message column to the screen's edge.
constexpr std::size_t MessageWidth = 70;

void draw(console::Console& con, const Piece& piece) {
    con.setColour(piece.foreground, Black);
    if (piece.downwards) {
        for (int i = 0; i < piece.count; ++i) {
            con.setCursor(piece.row + i, piece.column);
            con.printText(piece.text);
        }
        return;
    }
    std::string text;
    for (int i = 0; i < piece.count; ++i) text += piece.text;
    con.setCursor(piece.row, piece.column);
    con.printText(text);
}

// "Esc to Exit" between two short lines, 40 characters from column 10.
void drawEscLine(console::Console& con, int row) {
    const std::string dash(4, console::HorizontalLine);
    con.printAt(row, MessageColumn, Yellow, Black,
                std::string(15, ' ') + dash + "   Esc to Exit   " + dash);
}

void drawMessage(console::Console& con, int row, std::string text) {
    if (text.size() > MessageWidth) text.resize(MessageWidth);
    con.printAt(row, MessageColumn, Yellow, Black, text);
}

}  // namespace

void drawCreationScreen(console::Console& con) {
    for (const Piece& piece : CreationScreen) draw(con, piece);
    con.setColour(Yellow, Black);
}

void drawWriteProtectionScreen(console::Console& con) {
    con.clearScreen();
    con.setColour(Yellow, Black);
    drawMessage(con, 11, "Write protect error.  Defeat, then press Enter to start over.");
    drawEscLine(con, 13);
}

void drawFailureScreen(console::Console& con, const console::Failure& failure) {
    con.setColour(Yellow, Black);
    con.clearScreen();
    if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure)) {
        drawMessage(con, 11, shortLibrary->summary());
        drawMessage(con, 12, "The file was left as it is.");
        // While GPSBAK.DAT is there, this utility only edits it.
        drawMessage(con, 13, "Rename or move it, start terno-create again for a full one");
        drawMessage(con, 14, "and copy the waypoints into that.");
    } else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure)) {
        drawMessage(con, 11, inUse->summary());
        drawMessage(con, 12, "The file was left as it is.");
    } else {
        drawMessage(con, 11, "The attempt to " + failure.operation() + " failed.");
        drawMessage(con, 12, failure.reason() + ".");
        drawMessage(con, 13, "GPSBAK.DAT keeps what was last saved in it.");
    }
    drawEscLine(con, 15);
}

}  // namespace create_utility
