// What the screen tests say of a screen: the colour pairs the screens use,
// a cell of expected text at its place in its colour, and the degree sign
// written '@' in expected texts, since CP437's 0xF8 reads badly in a table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/terminal/screen.h"

namespace testing_support {

// Yellow on light blue: the ground of every screen.
inline constexpr console::Colour Normal{14, 9};
// Black on white: a chosen item, a marked waypoint, a monitor value.
inline constexpr console::Colour Highlighted{0, 15};

struct Cell {
    int row;
    int column;
    std::string text;
    console::Colour colour = Highlighted;
};

// What the standard frame shows of every screen in it: the Esc hint at the
// top left over its light grey underline, and two corners of the frame.
inline std::vector<Cell> frameCells(const std::string& escHint) {
    return {{5, 18, escHint, Normal},
            {6, 18, std::string(escHint.size(), '\xFE'), {7, 9}},
            {5, 11, std::string(5, '\xDC'), Normal},
            {20, 68, std::string(5, '\xDF'), Normal}};
}

// '@' as the degree sign, 0xF8.
inline std::string withDegrees(std::string text) {
    for (char& c : text)
        if (c == '@') c = '\xF8';
    return text;
}

// The cells with '@' in their texts as the degree sign.
inline std::vector<Cell> degreeCells(std::vector<Cell> cells) {
    for (Cell& cell : cells) cell.text = withDegrees(cell.text);
    return cells;
}

// Each cell's text at its place, every character of it in its colour.
inline void expectCells(const console::Screen& screen, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
        const int width = static_cast<int>(cell.text.size());
        EXPECT_EQ(screen.textAt(cell.row, cell.column, width), cell.text);
        for (int i = 0; i < width; ++i)
            EXPECT_EQ(screen.colourAt(cell.row, cell.column + i), cell.colour) << "offset " << i;
    }
}

}  // namespace testing_support
