// How a colour pair of the text palette is shown by a curses terminal with
// 16 or more colours, with 8, or with none.
#pragma once

#include "console/terminal/screen.h"

namespace console {

struct CursesColour {
    short foreground = 7;  // curses colour numbers: red is 1, blue is 4
    short background = 0;
    bool bold = false;     // the bright half of the palette on 8 colours
    bool reverse = false;  // a light background on a terminal without colours
    constexpr bool operator==(const CursesColour&) const = default;
};

// `terminalColours` is what the terminal offers (curses COLORS), 0 when it
// has no colours.
CursesColour cursesColour(Colour colour, int terminalColours);

}  // namespace console
