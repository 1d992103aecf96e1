// A table of pieces: texts repeated across or down, on the table's
// background unless a piece names its own, with glyphs among the text.
#include "console/screen_piece.h"

#include <gtest/gtest.h>

#include "console/terminal/glyphs.h"
#include "console/terminal/headless.h"
#include "console/terminal/palette.h"

namespace console {
namespace {

constexpr ScreenPiece Pieces[] = {
    {3, 5, Yellow, glyphText<"ab", VerticalLine>, 2},
    {10, 7, {Black, White}, glyphText<Blank, FullBlock>, 3, Repeat::Down},
};

TEST(ScreenPieces, RunAcrossOrDownOnTheirBackground) {
    HeadlessDisplay display;
    ScriptedKeys keys;
    Console con{display, keys};
    drawPieces(con, Pieces, LightBlue);
    const Screen& s = con.screen();
    EXPECT_EQ(s.textAt(3, 5, 7),
              "ab\xB3"
              "ab\xB3 ");
    EXPECT_EQ(s.colourAt(3, 10), (Colour{14, 9}));
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(s.byteAt(row, 7), 0);
        EXPECT_EQ(s.byteAt(row, 8), 0xDB);
        EXPECT_EQ(s.colourAt(row, 8), (Colour{0, 15}));
    }
    EXPECT_EQ(s.byteAt(13, 8), ' ');
    EXPECT_EQ(s.colour(), (Colour{0, 15}));
}

}  // namespace
}  // namespace console
