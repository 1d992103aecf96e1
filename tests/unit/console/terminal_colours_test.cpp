/*
 * Checks how a palette colour pair becomes what curses can show on a terminal with a given number
 * of colours. The palette and curses number red and blue the other way round, so 1 must become 4
 * and 4 become 1. What the terminal cannot show as a colour is expressed by the two flags at the
 * end of the result.
 */
#include "console/terminal/terminal_colours.h"

#include <gtest/gtest.h>

namespace console {
namespace {

// Curses colour numbers.
constexpr short Black = 0, Red = 1, Yellow = 3, Blue = 4, Cyan = 6, White = 7, Bright = 8;

struct Case {
    const char* name;
    Colour colour;
    int terminalColours;
    CursesColour shown;
};

// Foreground 14 is 8 + 6, the bright form of dark yellow: with 256 colours it becomes 3 + 8 = 11,
// with 8 colours it stays 3 and the first flag carries the brightness. Without colours, black on
// white sets the second flag instead.
const Case Cases[] = {
    {"normal text, 256 colours", {14, 9}, 256, {Yellow + Bright, Blue, false, false}},
    {"normal text, 8 colours", {14, 9}, 8, {Yellow, Blue, true, false}},
    {"highlight, 16 colours", {0, 15}, 16, {Black, White, false, false}},
    {"footer underline", {7, 9}, 256, {White, Blue, false, false}},
    {"light red", {12, 9}, 256, {Red + Bright, Blue, false, false}},
    {"light red, 8 colours", {12, 9}, 8, {Red, Blue, true, false}},
    {"bright white on black", {15, 0}, 16, {White + Bright, Black, false, false}},
    {"palette blue is curses blue", {1, 1}, 256, {Blue, Blue, false, false}},
    {"palette red is curses red", {4, 4}, 256, {Red, Red, false, false}},
    {"palette cyan", {3, 0}, 256, {Cyan, Black, false, false}},
    {"brown is the dark yellow", {6, 0}, 256, {Yellow, Black, false, false}},
    {"highlight without colours", {0, 15}, 0, {Black, White, false, true}},
    {"normal text without colours", {14, 9}, 0, {Yellow, Blue, true, false}},
};

TEST(TerminalColours, PaletteToCurses) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cursesColour(c.colour, c.terminalColours), c.shown);
    }
}

TEST(TerminalColours, BackgroundsEightToFifteenAreNeverBright) {
    // A background loses its 8, so 9 gives the same result as 1.
    for (int background = 8; background < 16; ++background) {
        const Colour high{14, static_cast<std::uint8_t>(background)};
        const Colour low{14, static_cast<std::uint8_t>(background - 8)};
        EXPECT_EQ(cursesColour(high, 256), cursesColour(low, 256)) << background;
        EXPECT_LT(cursesColour(high, 256).background, Bright) << background;
    }
}

}  // namespace
}  // namespace console
