/*
 * Draws the fixed parts of the monitor screen from tables of pieces, each giving a row, a column,
 * a colour and a text, and some a repeat count. A redraw draws the mode's indicators, then the
 * elements common to both modes, then the mode's own, and the later pieces may overwrite the
 * earlier ones. It also sets whether F3 can start a data log. After that, each pass that reaches
 * its tail has the right band checked against its table, and the band is drawn in full only when a
 * cell differs.
 */
#include "monitor/monitor_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "console/screen_piece.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"

namespace monitor {

using console::Black;
using console::glyphText;
using console::LightGrey;
using console::Yellow;

namespace {

using console::Blank;
using console::HorizontalLine;
using console::ScreenPiece;
using console::VerticalLine;
using enum console::Repeat;

// The monitor is drawn on blue; lit indicators, the value areas and the
// route labels of navigation mode stand out in black on grey.
constexpr int Background = console::LightBlue;
// Names its own background; a piece given only a foreground takes the one passed to colourOn(),
// here Background.
constexpr console::PieceColour BlackOnGrey{Black, console::White};

// The upper group is lit here and the lower one in GPS mode. The arrows around F10 point to the
// group that the key would light.
constexpr ScreenPiece NavigationIndicators[] = {
    {6, 3, BlackOnGrey, " BWC "},  {7, 3, BlackOnGrey, " BWR "},
    {8, 3, BlackOnGrey, " VTG "},  {9, 3, BlackOnGrey, " GLL "},
    {10, 3, BlackOnGrey, " XTE "}, {11, 5, Yellow, glyphText<console::DownArrow>},
    {12, 4, Yellow, "F10"},        {13, 5, Yellow, glyphText<console::DownArrow>},
    {14, 3, Yellow, " RMB "},      {15, 3, Yellow, " RMC "},
    {16, 3, Yellow, " GSA "},      {17, 3, Yellow, " GSV "},
    {18, 3, Yellow, " GGA "},      {19, 3, Yellow, " GLL "},
};

constexpr ScreenPiece GpsIndicators[] = {
    {6, 3, Yellow, " BWC "},       {7, 3, Yellow, " BWR "},
    {8, 3, Yellow, " VTG "},       {9, 3, Yellow, " GLL "},
    {10, 3, Yellow, " XTE "},      {11, 5, Yellow, glyphText<console::UpArrow>},
    {12, 4, Yellow, "F10"},        {13, 5, Yellow, glyphText<console::UpArrow>},
    {14, 3, BlackOnGrey, " RMB "}, {15, 3, BlackOnGrey, " RMC "},
    {16, 3, BlackOnGrey, " GSV "}, {17, 3, BlackOnGrey, " GSA "},
    {18, 3, BlackOnGrey, " GGA "}, {19, 3, BlackOnGrey, " GLL "},
};

// The indicator frame encloses rows 6 to 19, hence the 14 repeats of its sides. Labels end in a
// vertical line that must line up down the screen: "Latitude" from column 43 and "Longitude" from
// column 42 both put it in column 51.
constexpr ScreenPiece StaticElements[] = {
    {5, 18, Yellow, "Esc to Main Menu"},
    {6, 18, LightGrey, glyphText<console::Square>, 16},
    {5, 37, Yellow, glyphText<console::Square>, 29},  // the activity bar's ground
    {5, 2, Yellow, glyphText<console::UpperLeftCorner>},
    {5, 3, Yellow, glyphText<HorizontalLine>, 6},
    {20, 2, Yellow, glyphText<console::LowerLeftCorner>},
    {20, 3, Yellow, glyphText<HorizontalLine>, 6},
    {6, 2, Yellow, glyphText<VerticalLine>, 14, Down},
    {5, 9, Yellow, glyphText<console::UpperRightCornerDoubleDown>},
    {20, 9, Yellow, glyphText<console::LowerRightCornerDoubleUp>},
    {6, 9, Yellow, glyphText<console::DoubleVerticalLine>, 14, Down},
    {8, 69, BlackOnGrey, glyphText<Blank>, 11, Down},
    {8, 68, BlackOnGrey, glyphText<Blank>, 11, Down},
    {7, 56, Yellow, "Current"},
    {8, 43, Yellow, glyphText<"Latitude", VerticalLine>},
    {9, 42, Yellow, glyphText<"Longitude", VerticalLine>},
    {8, 14, Yellow, glyphText<"Next Waypoint", VerticalLine>},
    {11, 27, Yellow, glyphText<"Course Over Ground", VerticalLine>},
    {12, 27, Yellow, glyphText<"Speed  Over Ground", VerticalLine>},
    {14, 29, Yellow, glyphText<"Bearing/Distance", VerticalLine>},
    {15, 29, Yellow, glyphText<"To Next Waypoint", VerticalLine>},
};

// Each route label fills columns 14 to 27, so its half block falls in column 28, just before the
// "Bearing/Distance" label at 29.
constexpr ScreenPiece NavigationElements[] = {
    {14, 14, BlackOnGrey, "  Rhumb Line  "},
    {17, 14, BlackOnGrey, " Great Circle "},
    {17, 28, Black, glyphText<console::LeftHalfBlock>},
    {14, 28, Black, glyphText<console::LeftHalfBlock>},
    {17, 29, Yellow, glyphText<"Bearing/Distance", VerticalLine>},
    {18, 29, Yellow, glyphText<"To Next Waypoint", VerticalLine>},
};

// Must be drawn after StaticElements: the longer labels on rows 14 and 15 cover the common ones
// there. "Bearing/Distance to Next Way'pt" has 31 characters from column 14, so its line lands in
// column 45, where the shorter label had it.
constexpr ScreenPiece GpsElements[] = {
    {17, 14, Yellow, glyphText<"Magnetic Variation//Type of Fix", VerticalLine>},
    {18, 14, Yellow, glyphText<"Number of Sat's in View//in Use", VerticalLine>},
    {14, 14, Yellow, glyphText<"Bearing/Distance to Next Way'pt", VerticalLine>},
    {15, 20, Yellow, glyphText<"Waypoint Closing Velocity", VerticalLine>},
    {2, 2, Yellow, glyphText<VerticalLine>},
    {3, 2, Yellow, glyphText<VerticalLine>},
    {2, 4, Yellow, "PDOP"},
    {3, 4, Yellow, "HDOP"},
    {1, 2, Yellow, glyphText<console::UpperLeftCorner>},
    {1, 3, Yellow, glyphText<HorizontalLine>, 12},
    {1, 15, Yellow, glyphText<console::UpperRightCornerDoubleDown>},
    {4, 2, Yellow, glyphText<console::LowerLeftCorner>},
    {4, 3, Yellow, glyphText<HorizontalLine>, 12},
    {4, 15, Yellow, glyphText<console::LowerRightCornerDoubleUp>},
    {2, 15, Yellow, glyphText<console::DoubleVerticalLine>},
    {3, 15, Yellow, glyphText<console::DoubleVerticalLine>},
    {2, 21, Yellow, "To log all current data to LPT1, press F3."},
    {3, 20, Yellow, glyphText<HorizontalLine>, 44},
};

// Rows 8 to 18 (7 to 18 for the shadow columns and the bar), in drawing order.
constexpr ScreenPiece RightBand[] = {
    {8, 68, BlackOnGrey, glyphText<Blank, Blank>, 11, Down},
    {8, 70, Black, glyphText<console::LeftHalfBlock, Blank>, 11, Down},
    {7, 73, Black, glyphText<Blank, Blank, Blank, Blank>, 12, Down},
    {7, 72, Yellow, glyphText<console::FullBlock>, 12, Down},
};

// Whether every cell of the right band holds what repainting it would put
// there. Its pieces all run down the rows.
static_assert(std::ranges::all_of(RightBand,
                                  [](const ScreenPiece& piece) { return piece.repeat == Down; }));
// The pieces must not overlap: a cell claimed by two of them could never match both, and every
// pass would repaint the whole band.
bool bandIntact(const console::Screen& screen) {
    for (const ScreenPiece& piece : RightBand) {
        const console::Colour colour = piece.colourOn(Background);
        // Only the row advances with the count, so a piece running across would be checked in the
        // wrong cells. The four blanks at column 73 with count 12 cover columns 73 to 76 on rows 7
        // to 18.
        for (int row = piece.row; row < piece.row + piece.count; ++row)
            for (std::size_t i = 0; i < piece.text.size(); ++i) {
                // The colour counts as well as the character, since a blank in another colour is
                // still damage to the band.
                const console::Cell wanted{static_cast<std::uint8_t>(piece.text[i]), colour};
                if (screen.cellAt(row, piece.column + static_cast<int>(i)) != wanted) return false;
            }
    }
    return true;
}

void drawAll(console::Console& con, std::span<const ScreenPiece> pieces) {
    console::drawPieces(con, pieces, Background);
}

}  // namespace

void drawMonitorScreen(console::Console& con, MonitorMode mode,
                       const console::Events::Handler& logHandler) {
    auto& events = con.events();
    if (mode == MonitorMode::Navigation) {
        drawAll(con, NavigationIndicators);
        events.disableEvent(console::EventSource::FunctionKey3);
        drawAll(con, StaticElements);
        drawAll(con, NavigationElements);
    } else {
        drawAll(con, GpsIndicators);
        drawAll(con, StaticElements);
        drawAll(con, GpsElements);
        // The handler is in place before the event is enabled, so a press finds logHandler and not
        // an earlier one.
        events.setEventHandler(console::EventSource::FunctionKey3, logHandler);
        events.enableEvent(console::EventSource::FunctionKey3);
    }
}

void repaintRightBand(console::Console& con) {
    // Every pass repaints the band; when nothing has overwritten it, drawing
    // its last piece alone leaves the same screen, cursor and colour at a
    // twentieth of the cost.
    if (!bandIntact(con.screen())) {
        // Also the way the band first appears after a redraw, as StaticElements fills only its
        // columns 68 and 69.
        drawAll(con, RightBand);
        return;
    }
    // A copy of the last piece, cut down to its lowest cell: row 7 plus 12 minus 1 gives row 18,
    // column 72. The full drawing ends on that same cell, so a piece added to the end of the table
    // changes where both branches leave the cursor.
    ScreenPiece bottom = RightBand[std::size(RightBand) - 1];
    bottom.row += bottom.count - 1;
    bottom.count = 1;
    drawAll(con, {&bottom, 1});
}

}  // namespace monitor
