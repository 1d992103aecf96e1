/*
 * Keeps the text screen in memory: printing writes cells at the cursor in the current colour and
 * sets the row's bit in changedRows_, bit 0 for row 1. Positions count from 1 while cells_ is
 * indexed from 0. Clearing and scrolling spare the last row.
 */
#include "console/terminal/screen.h"

#include <algorithm>
#include <stdexcept>

namespace console {

Screen::Screen() {
    for (auto& row : cells_) row.fill(Cell{' ', colour_});
}

const Cell& Screen::cellAt(int row, int column) const {
    if (row < 1 || row > Rows || column < 1 || column > Columns)
        throw std::out_of_range("screen position outside 25x80");
    return cells_[row - 1][column - 1];
}

Cell& Screen::cell(int row, int column) {
    // Borrows the range check of cellAt; casting const away is valid because this object is not
    // const here.
    return const_cast<Cell&>(static_cast<const Screen&>(*this).cellAt(row, column));
}

void Screen::clearScreen() {
    for (int row = 1; row < Rows; ++row) cells_[row - 1].fill(Cell{' ', colour_});
    // With 25 rows this sets bits 0 to 23, that is rows 1 to 24.
    changedRows_ |= (1u << (Rows - 1)) - 1;
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void Screen::setCursor(int row, int column) {
    cursorRow_ = std::clamp(row, 1, Rows);
    cursorColumn_ = std::clamp(column, 1, Columns);
}

void Screen::setColour(int foreground, int background) {
    colour_ = Colour{static_cast<std::uint8_t>(foreground & 15),
                     static_cast<std::uint8_t>(background & 15)};
}

void Screen::printText(std::string_view text) {
    auto& row = cells_[cursorRow_ - 1];
    for (char c : text) {
        // After a full row the cursor rests one past the last column, and further text is dropped
        // until it moves.
        if (cursorColumn_ > Columns) break;
        row[cursorColumn_ - 1] = Cell{static_cast<std::uint8_t>(c), colour_};
        ++cursorColumn_;
    }
    if (!text.empty()) changedRows_ |= 1u << (cursorRow_ - 1);
}

void Screen::scrollUp() {
    // Rows 2 to 24 move up to 1 to 23, front to back, so no row is overwritten before it has been
    // moved.
    std::move(cells_.begin() + 1, cells_.begin() + (Rows - 1), cells_.begin());
    cells_[Rows - 2].fill(Cell{' ', colour_});
    changedRows_ |= (1u << (Rows - 1)) - 1;
}

void Screen::printLine(std::string_view text) {
    printText(text);
    cursorColumn_ = 1;
    // On row 24 the text scrolls and the cursor stays, so the next line is printed on row 24
    // again.
    if (cursorRow_ >= Rows - 1)
        scrollUp();
    else
        ++cursorRow_;
}

std::string Screen::textAt(int row, int column, int n) const {
    std::string text;
    // Stops at the right edge, so the result may be shorter than n; a row or starting column below
    // 1 throws in cellAt.
    for (int c = column; c < column + n && c <= Columns; ++c)
        text.push_back(static_cast<char>(cellAt(row, c).character));
    return text;
}

}  // namespace console
