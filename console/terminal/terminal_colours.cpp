#include "console/terminal/terminal_colours.h"

#include <array>

#include "console/terminal/palette.h"

namespace console {

namespace {

// The text palette orders blue before red, curses the other way round; brown
// is the curses yellow.
constexpr std::array<short, 8> CursesOfPalette = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int Bright = 8;

}  // namespace

CursesColour cursesColour(Colour colour, int terminalColours) {
    const int foreground = colour.foreground & 15;
    // Only the low three bits of the background count: never bright, never blinking.
    const int background = colour.background & 7;
    CursesColour shown;
    shown.foreground = CursesOfPalette[foreground & 7];
    shown.background = CursesOfPalette[background];
    const bool bright = foreground >= Bright;
    if (terminalColours >= 16) {
        if (bright) shown.foreground += Bright;
    } else {
        shown.bold = bright;
    }
    if (terminalColours == 0) shown.reverse = background == LightGrey;
    return shown;
}

}  // namespace console
