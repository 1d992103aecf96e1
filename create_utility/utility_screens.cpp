#include "create_utility/utility_screens.h"

#include <string>
#include <vector>

#include "console/frame.h"
#include "console/message_screen.h"
#include "console/screen_piece.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"
#include "library/library_file.h"

namespace create_utility {

namespace {

using console::Black;
using console::glyphText;
using console::HorizontalLine;
using console::LightGrey;
using console::MessageLine;
using console::Square;
using console::Yellow;

// Drawn inside the frame's sides.
constexpr console::ScreenPiece CreationScreen[] = {
    {20, 18, Yellow, "Esc to Exit"},
    {21, 18, LightGrey, glyphText<Square>, 11},
    {4, 29, Yellow, "CREATE LIBRARY UTILITY"},
    {5, 27, Yellow, glyphText<HorizontalLine>, 26},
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
    {21, 51, LightGrey, glyphText<Square>, 15},
};

constexpr int MessageColumn = 10;
// Messages stop one column short of the screen's edge.
constexpr console::MessageArea Messages{79, Yellow, Black};

// The lines from column 10, then "Esc to Exit" between two short lines on
// `escRow`, 40 characters from column 10.
void drawMessage(console::Console& con, const std::vector<std::string>& texts, int escRow) {
    std::vector<MessageLine> lines;
    int row = 11;
    for (const std::string& text : texts) lines.push_back({row++, MessageColumn, text});
    const std::string dash(4, HorizontalLine);
    lines.push_back(
        {escRow, MessageColumn, std::string(15, ' ') + dash + "   Esc to Exit   " + dash});
    console::drawMessage(con, Messages, lines);
}

}  // namespace

void drawCreationScreen(console::Console& con) {
    console::drawFrameSides(con, Black);
    console::drawPieces(con, CreationScreen, Black);
    con.setColour(Yellow, Black);
}

void drawWriteProtectionScreen(console::Console& con) {
    con.clearScreen();
    con.setColour(Yellow, Black);
    drawMessage(con, {"Write protect error.  Defeat, then press Enter to start over."}, 13);
}

void drawFailureScreen(console::Console& con, const console::Failure& failure) {
    con.setColour(Yellow, Black);
    con.clearScreen();
    if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure)) {
        drawMessage(con,
                    {shortLibrary->summary(), "The file was left as it is.",
                     // While GPSBAK.DAT is there, this utility only edits it.
                     "Rename or move it, start terno-create again for a full one",
                     "and copy the waypoints into that."},
                    15);
    } else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure)) {
        drawMessage(con, {inUse->summary(), "The file was left as it is."}, 15);
    } else {
        drawMessage(con,
                    {"The attempt to " + failure.operation() + " failed.",
                     console::reasonLine(failure), "GPSBAK.DAT keeps what was last saved in it."},
                    15);
    }
}

}  // namespace create_utility
