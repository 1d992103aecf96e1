/*
 * Lays out the utility's screens as text at fixed places. The creation screen is a table of
 * positioned, coloured pieces drawn within frame sides, while the write-protection and failure
 * screens hand their lines to one message routine with a shared footer. The functions only draw:
 * reading the key that answers a screen is left to the caller.
 */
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

// Where "Esc to Exit" stands under a message of one line, and of more.
constexpr int ShortMessageFooterRow = 13;
constexpr int MessageFooterRow = 15;
// For the two message screens; the creation screen has the same words in its own table.
constexpr const char* Exit = "Esc to Exit";

}  // namespace

void drawCreationScreen(console::Console& con) {
    console::drawFrameSides(con, Black);
    console::drawPieces(con, CreationScreen, Black);
    // The pieces carry their own colours, the last being light grey, so the colour left behind is
    // set explicitly.
    con.setColour(Yellow, Black);
}

void drawWriteProtectionScreen(console::Console& con) {
    // This screen can follow itself when Enter is pressed and the write test fails again, so it
    // starts by clearing.
    con.clearScreen();
    con.setColour(Yellow, Black);
    console::drawPlainMessage(con,
                              {"Write protect error.  Defeat, then press Enter to start over."},
                              Exit, ShortMessageFooterRow);
}

void drawFailureScreen(console::Console& con, const console::Failure& failure) {
    con.setColour(Yellow, Black);
    con.clearScreen();
    std::vector<std::string> texts;
    // The choice goes by the failure's dynamic type, so it must arrive by reference to the
    // original object: a copy made as a plain console::Failure would fall through to the general
    // text.
    if (auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure)) {
        texts = {shortLibrary->summary(), "The file was left as it is.",
                 // While GPSBAK.DAT is there, this utility only edits it.
                 "Rename or move it, start terno-create again for a full one",
                 "and copy the waypoints into that."};
    } else if (auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure)) {
        texts = {inUse->summary(), "The file was left as it is."};
    } else {
        // The operation must be a verb phrase that fits the sentence: "write #1" gives "The
        // attempt to write #1 failed."
        texts = {"The attempt to " + failure.operation() + " failed.", console::reasonLine(failure),
                 "GPSBAK.DAT keeps what was last saved in it."};
    }
    // The branches give four, two or three lines, never one, so the footer takes the lower row, 15
    // and not 13.
    console::drawPlainMessage(con, texts, Exit, MessageFooterRow);
}

}  // namespace create_utility
