#include "monitor/monitor_screen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/frame.h"

namespace monitor {

using console::Black;
using console::Blue;
using console::Grey;
using console::LightGrey;
using console::Yellow;
using namespace std::literals;

namespace {

constexpr std::string_view Blank = "\0"sv;  // code 0: a blank cell in the current colours

// One drawing step: the text once, repeated `count` times to the right, or
// (`down`) once on each of `count` rows.
struct Piece {
    int row;
    int column;
    int foreground;
    int background;
    std::string_view text;
    int count = 1;
    bool down = false;
};

constexpr Piece NavigationIndicators[] = {
    {6, 3, Black, Grey, " BWC "},   {7, 3, Black, Grey, " BWR "},   {8, 3, Black, Grey, " VTG "},
    {9, 3, Black, Grey, " GLL "},   {10, 3, Black, Grey, " XTE "},  {11, 5, Yellow, Blue, "\x19"},
    {12, 4, Yellow, Blue, "F10"},   {13, 5, Yellow, Blue, "\x19"},  {14, 3, Yellow, Blue, " RMB "},
    {15, 3, Yellow, Blue, " RMC "}, {16, 3, Yellow, Blue, " GSA "}, {17, 3, Yellow, Blue, " GSV "},
    {18, 3, Yellow, Blue, " GGA "}, {19, 3, Yellow, Blue, " GLL "},
};

constexpr Piece GpsIndicators[] = {
    {6, 3, Yellow, Blue, " BWC "}, {7, 3, Yellow, Blue, " BWR "},  {8, 3, Yellow, Blue, " VTG "},
    {9, 3, Yellow, Blue, " GLL "}, {10, 3, Yellow, Blue, " XTE "}, {11, 5, Yellow, Blue, "\x18"},
    {12, 4, Yellow, Blue, "F10"},  {13, 5, Yellow, Blue, "\x18"},  {14, 3, Black, Grey, " RMB "},
    {15, 3, Black, Grey, " RMC "}, {16, 3, Black, Grey, " GSV "},  {17, 3, Black, Grey, " GSA "},
    {18, 3, Black, Grey, " GGA "}, {19, 3, Black, Grey, " GLL "},
};

constexpr Piece StaticElements[] = {
    {5, 18, Yellow, Blue, "Esc to Main Menu"},
    {6, 18, LightGrey, Blue, "\xFE", 16},
    {5, 37, Yellow, Blue, "\xFE", 29},  // the activity bar's ground
    {5, 2, Yellow, Blue, "\xDA"},
    {5, 3, Yellow, Blue, "\xC4", 6},
    {20, 2, Yellow, Blue, "\xC0"},
    {20, 3, Yellow, Blue, "\xC4", 6},
    {6, 2, Yellow, Blue, "\xB3", 14, true},
    {5, 9, Yellow, Blue, "\xB7"},
    {20, 9, Yellow, Blue, "\xBD"},
    {6, 9, Yellow, Blue, "\xBA", 14, true},
    {8, 69, Black, Grey, Blank, 11, true},
    {8, 68, Black, Grey, Blank, 11, true},
    {7, 56, Yellow, Blue, "Current"},
    {8, 43, Yellow, Blue, "Latitude\xB3"},
    {9, 42, Yellow, Blue, "Longitude\xB3"},
    {8, 14, Yellow, Blue, "Next Waypoint\xB3"},
    {11, 27, Yellow, Blue, "Course Over Ground\xB3"},
    {12, 27, Yellow, Blue, "Speed  Over Ground\xB3"},
    {14, 29, Yellow, Blue, "Bearing/Distance\xB3"},
    {15, 29, Yellow, Blue, "To Next Waypoint\xB3"},
};

constexpr Piece NavigationElements[] = {
    {14, 14, Black, Grey, "  Rhumb Line  "},
    {17, 14, Black, Grey, " Great Circle "},
    {17, 28, Black, Blue, "\xDD"},
    {14, 28, Black, Blue, "\xDD"},
    {17, 29, Yellow, Blue, "Bearing/Distance\xB3"},
    {18, 29, Yellow, Blue, "To Next Waypoint\xB3"},
};

constexpr Piece GpsElements[] = {
    {17, 14, Yellow, Blue, "Magnetic Variation//Type of Fix\xB3"},
    {18, 14, Yellow, Blue, "Number of Sat's in View//in Use\xB3"},
    {14, 14, Yellow, Blue, "Bearing/Distance to Next Way'pt\xB3"},
    {15, 20, Yellow, Blue, "Waypoint Closing Velocity\xB3"},
    {2, 2, Yellow, Blue, "\xB3"},
    {3, 2, Yellow, Blue, "\xB3"},
    {2, 4, Yellow, Blue, "PDOP"},
    {3, 4, Yellow, Blue, "HDOP"},
    {1, 2, Yellow, Blue, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB7"},
    {4, 2, Yellow, Blue, "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBD"},
    {2, 15, Yellow, Blue, "\xBA"},
    {3, 15, Yellow, Blue, "\xBA"},
    {2, 21, Yellow, Blue, "To log all current data to LPT1, press F3."},
    {3, 20, Yellow, Blue, "\xC4", 44},
};

// Rows 8 to 18 (7 to 18 for the shadow columns and the bar), in drawing order.
constexpr Piece RightBand[] = {
    {8, 68, Black, Grey, "\0\0"sv, 11, true},
    {8, 70, Black, Blue, "\xDD\0"sv, 11, true},
    {7, 73, Black, Blue, "\0\0\0\0"sv, 12, true},
    {7, 72, Yellow, Blue, "\xDB", 12, true},
};

void draw(console::Console& con, const Piece& piece) {
    if (piece.down) {
        for (int row = piece.row; row < piece.row + piece.count; ++row)
            con.printAt(row, piece.column, piece.foreground, piece.background, piece.text);
        return;
    }
    std::string text;
    for (int i = 0; i < piece.count; ++i) text += piece.text;
    con.printAt(piece.row, piece.column, piece.foreground, piece.background, text);
}

// Whether every cell of the right band holds what repainting it would put
// there. Its pieces all run down the rows.
static_assert(std::ranges::all_of(RightBand, &Piece::down));
bool bandIntact(const console::Screen& screen) {
    for (const Piece& piece : RightBand) {
        const console::Colour colour{static_cast<std::uint8_t>(piece.foreground & 15),
                                     static_cast<std::uint8_t>(piece.background & 15)};
        for (int row = piece.row; row < piece.row + piece.count; ++row)
            for (std::size_t i = 0; i < piece.text.size(); ++i) {
                const console::Cell wanted{static_cast<std::uint8_t>(piece.text[i]), colour};
                if (screen.cellAt(row, piece.column + static_cast<int>(i)) != wanted) return false;
            }
    }
    return true;
}

template <std::size_t N>
void drawAll(console::Console& con, const Piece (&pieces)[N]) {
    for (const Piece& piece : pieces) draw(con, piece);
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
        events.setEventHandler(console::EventSource::FunctionKey3, logHandler);
        events.enableEvent(console::EventSource::FunctionKey3);
    }
}

void ActivityBar::advance(console::Console& con, int updates) {
    activityCount_ += updates;
    int activityColumn = activityCount_ + 37;
    if (activityColumn >= 65) {
        activityColumn = 65;
        activityCount_ = -1;
    }
    if (activityColumn >= 37)
        con.printAt(5, 37, Yellow, Blue, std::string(activityColumn - 36, '\xAF'));
    if (activityColumn == 65) con.printAt(5, 37, Yellow, Blue, std::string(29, '\0'));
}

void repaintRightBand(console::Console& con) {
    // Every pass repaints the band; when nothing has overwritten it, drawing
    // its last piece alone leaves the same screen, cursor and colour at a
    // twentieth of the cost.
    const Piece& last = RightBand[std::size(RightBand) - 1];
    if (!bandIntact(con.screen())) {
        drawAll(con, RightBand);
        return;
    }
    con.printAt(last.row + last.count - 1, last.column, last.foreground, last.background,
                last.text);
}

}  // namespace monitor
