// The editor's screen in both programs: every fixed text at its place in its
// colour, the edit row, and the marker under the cursor.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"

namespace {

using console::Colour;
using library_tests::EditorFixture;
using library_tests::recordLine;

using testing_support::Cell;
using testing_support::Normal;

// Light grey on light blue: the help lines and the underlines.
constexpr Colour Grey{7, 9};

// The box and its headings, the same in both programs, as terno draws them
// on light blue.
const std::vector<Cell> Box = {
    {10, 18, "WP#", Normal},
    {10, 27, "Lat", Normal},
    {10, 39, "Lon", Normal},
    {10, 55, "Name", Normal},
    {11, 16, "\xC3" + std::string(5, '\xC4') + "\xC5" + std::string(11, '\xC4') + "\xC5", Normal},
    {11, 35, std::string(12, '\xC4') + "\xC5\xC4\xC2" + std::string(16, '\xC4') + "\xC2\xC4\xB4",
     Normal},
    {12, 15, "\x10\xB3", Normal},
    {12, 18, "001   0000.000N   00000.000W   " + std::string(18, ' '), Normal},
    {12, 68, "\xB3\x11", Normal},
    {13, 16, "\xC0" + std::string(7, '\xC4'), Normal},
    {13, 24, "\xD0", Normal},
    {13, 25, std::string(43, '\xC4') + "\xD9", Normal},
    {15, 16, "N/S, E/W keys toggle North/South, East/West.", Grey},
    {16, 16, "Use L/R arrow keys or SpaceBar to move cursor.", Grey},
    {17, 16, "Use Up/Down arrow and PgUp/PgDn keys to change WP.", Grey},
    {18, 16, "Ins key inserts character while in the Name field.", Grey},
};

// The same cells on terno-create's black.
std::vector<Cell> onBlack(std::vector<Cell> cells) {
    // Only the background changes; each cell keeps its text, place and foreground. The vector is a
    // copy, so Box itself stays as terno draws it.
    for (Cell& cell : cells) cell.colour.background = 0;
    return cells;
}

// Stops at the first wrong cell, since ASSERT leaves this function, rather than reporting up to
// 1920 of them. The calling test goes on. Row 25 is not looked at.
void expectBackground(const EditorFixture& f, int background) {
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(f.colourAt(row, column).background, background)
                << "row " << row << " column " << column;
}

using EditorScreen = EditorFixture;

TEST_F(EditorScreen, TernoDrawsTheBoxInsideTheStandardFrame) {
    // False because no Esc ended the editor, so its screen is still there to be read.
    EXPECT_FALSE(edit());
    expectCells(Box);
    expectCells({{5, 18, "Esc to Main Menu", Normal},
                 {6, 18, std::string(16, '\xFE'), Grey},
                 {6, 11, "\xDB", Normal},
                 {6, 72, "\xDB", Normal},
                 {20, 49, "F2 to Save", Normal},
                 {21, 49, "F1 to Toggle Help", Normal},
                 {22, 49, std::string(17, '\xFE'), Grey}});
    // The underline is 16 wide from column 18 and so ends at 33; this is the first cell past it.
    EXPECT_EQ(textAt(6, 34, 1), " ");
    // The edit row starts at 18 with three digits and three blanks, which puts the first latitude
    // digit at 24.
    EXPECT_EQ(markerColumn(), 24);
    expectBackground(*this, 9);
}

TEST_F(EditorScreen, TernoCreateDrawsItsTitleAndLabelsOnBlackWithoutAFrame) {
    // The name BACKUP tells on the screen that the row came from GPSBAK.DAT.
    dir.write("GPSBAK.DAT", recordLine(1, "0000.000N", "00000.000W", "BACKUP") +
                                library_tests::createdLibrary().substr(45));
    EXPECT_FALSE(edit(library::CreationEditor));
    auto box = Box;
    // Entry 7 of Box is the edit row, so a cell added ahead of it there shifts this index. BACKUP
    // and 12 blanks fill the 18 columns of the name.
    box[7].text = "001   0000.000N   00000.000W   BACKUP" + std::string(12, ' ');
    expectCells(onBlack(box));
    expectCells(onBlack({{5, 31, "Edit Waypoint Library", Normal},
                         {6, 29, std::string(25, '\xC4'), Normal},
                         {20, 49, "Esc to Exit", Normal},
                         {21, 49, "F2 to Save", Normal},
                         {22, 49, "F1 to Toggle Help", Normal},
                         {23, 49, std::string(17, '\xFE'), Grey}}));
    // The title starts at column 31 and its line at 29, so everything from 11 up to them must be
    // blank, where terno has its frame.
    EXPECT_EQ(textAt(5, 11, 20), std::string(20, ' '));
    EXPECT_EQ(textAt(6, 11, 18), std::string(18, ' '));
    expectBackground(*this, 0);
}

TEST_F(EditorScreen, TheMarkerIsLightRedPastTheName) {
    for (const auto* style : {&library::MainEditor, &library::CreationEditor}) {
        dir.write("GPSBAK.DAT", library_tests::createdLibrary());
        script();
        // The name takes columns 49 to 66, so 67 is one past its last character.
        rightTo(67);
        EXPECT_FALSE(edit(*style));
        EXPECT_EQ(markerColumn(), 67);
        EXPECT_EQ(colourAt(13, 67), (Colour{12, std::uint8_t(style->background)}));
        // Columns 17 to 66 are all plain line again, including 24, where the marker began: it
        // leaves no trace on its way.
        EXPECT_EQ(textAt(13, 17, 50), std::string(50, '\xC4'));
    }
}

}  // namespace
