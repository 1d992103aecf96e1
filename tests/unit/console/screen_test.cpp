/*
 * Writes to a Screen, a grid of coloured character cells, and reads the cells back. The first
 * tests use a bare Screen; the later ones go through a Console, whose drawing functions paint the
 * screen it exposes. Rows and columns count from 1, and text lands at the cursor in the current
 * colour, so both are set before printing.
 */
#include "console/terminal/screen.h"

#include <gtest/gtest.h>

#include "console/frame.h"
#include "console/terminal/headless.h"

namespace console {
namespace {

TEST(Screen, PrintingCodeZeroLeavesACellInTheCurrentColour) {
    Screen screen;
    screen.setColour(14, 9);
    screen.setCursor(3, 5);
    // The length is given because a plain "\0" literal would make an empty string. Code zero still
    // fills a cell and moves the cursor from column 5 to 6.
    screen.printText(std::string(1, '\0'));
    EXPECT_EQ(screen.byteAt(3, 5), 0);
    EXPECT_EQ(screen.colourAt(3, 5), (Colour{14, 9}));
    EXPECT_EQ(screen.cursorColumn(), 6);
}

TEST(Screen, TextIsCutAtColumnEightyNeverWrapped) {
    Screen screen;
    // Columns 75 to 80 have room for six characters, so "6789" is dropped. Printing again at the
    // full row must not move the cursor down either.
    screen.setCursor(4, 75);
    screen.printText("0123456789");
    EXPECT_EQ(screen.textAt(4, 75, 6), "012345");
    EXPECT_EQ(screen.textAt(5, 1, 4), "    ");
    screen.printText("more");
    EXPECT_EQ(screen.cursorRow(), 4);
}

TEST(Screen, PrintLineMovesToTheNextRowAndScrollsOnlyFromRow24) {
    Screen screen;
    screen.setCursor(10, 7);
    screen.printLine("abc");
    EXPECT_EQ(screen.cursorRow(), 11);
    EXPECT_EQ(screen.cursorColumn(), 1);

    // A line printed on row 24 pushes the rows up by one: "bottom" ends on row 23, "abc" goes from
    // row 10 to 9, and row 24 is blank again.
    screen.setCursor(24, 1);
    screen.printLine("bottom");
    EXPECT_EQ(screen.textAt(23, 1, 6), "bottom");
    EXPECT_EQ(screen.textAt(9, 7, 3), "abc");
    EXPECT_EQ(screen.textAt(24, 1, 6), "      ");
}

TEST(Screen, ChangedRowsTellTheDisplayWhatToSend) {
    Screen screen;
    screen.markPresented();
    screen.setCursor(7, 1);
    screen.printText("x");
    // Bit row - 1 stands for a row, so row 7 sets bit 6. markPresented comes first so that just
    // the later print counts as a change.
    EXPECT_EQ(screen.changedRows(), 1u << 6);
}

struct Painted : ::testing::Test {
    HeadlessDisplay display;
    ScriptedKeys keys;
    Console con{display, keys};
};

TEST_F(Painted, PaintScreenBlanksAll25RowsYellowOnBlueAndClearLeavesRow25) {
    paintScreen(con);
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(con.screen().byteAt(row, column), ' ');
            ASSERT_EQ(con.screen().colourAt(row, column), (Colour{14, 9}));
        }
    con.setColour(7, 0);
    con.clearScreen();
    EXPECT_EQ(con.screen().colourAt(24, 1), (Colour{7, 0}));
    EXPECT_EQ(con.screen().colourAt(25, 1), (Colour{14, 9}));
    EXPECT_EQ(con.screen().cursorRow(), 1);
}

TEST_F(Painted, FrameCells) {
    paintScreen(con);
    drawFrame(con);
    const Screen& s = con.screen();
    EXPECT_EQ(s.textAt(5, 18, 11), "Esc to Exit");
    struct Expected {
        int row, column;
        std::uint8_t character;
        Colour colour;
    };
    const Expected cells[] = {
        {6, 18, 254, {7, 9}},   {6, 28, 254, {7, 9}},   {6, 29, ' ', {14, 9}},
        {6, 11, 219, {14, 9}},  {19, 11, 219, {14, 9}}, {20, 11, 223, {14, 9}},
        {6, 72, 219, {14, 9}},  {19, 72, 219, {14, 9}}, {5, 11, 220, {14, 9}},
        {5, 15, 220, {14, 9}},  {5, 16, ' ', {14, 9}},  {5, 68, 220, {14, 9}},
        {5, 72, 220, {14, 9}},  {20, 15, 223, {14, 9}}, {20, 16, ' ', {14, 9}},
        {20, 68, 223, {14, 9}}, {20, 72, 223, {14, 9}}, {21, 11, ' ', {14, 9}},
        {12, 12, ' ', {14, 9}},
    };
    for (const auto& e : cells) {
        SCOPED_TRACE(::testing::Message() << "cell " << e.row << "," << e.column);
        EXPECT_EQ(s.byteAt(e.row, e.column), e.character);
        EXPECT_EQ(s.colourAt(e.row, e.column), e.colour);
    }
    EXPECT_EQ(s.cursorRow(), 12);
    EXPECT_EQ(s.cursorColumn(), 11);
    EXPECT_EQ(s.colour(), (Colour{14, 9}));
}

TEST_F(Painted, AFooterIsUnderlinedForExactlyItsLength) {
    paintScreen(con);
    drawFrame(con);
    // The text has 22 characters, so the underline runs from column 18 to 39 and column 40 stays
    // blank. It replaces the 11-cell underline that drawFrame made.
    drawFooter(con, "Esc to Previous Screen");
    EXPECT_EQ(con.screen().textAt(5, 18, 22), "Esc to Previous Screen");
    EXPECT_EQ(con.screen().textAt(6, 18, 22), std::string(22, '\xFE'));
    EXPECT_EQ(con.screen().byteAt(6, 40), ' ');
}

}  // namespace
}  // namespace console
