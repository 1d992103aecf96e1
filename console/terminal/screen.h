// The 80x25 text screen: cells of a code page 437 byte and a colour pair,
// the cursor and the current colour. Every drawing call works on it; a
// Display only presents it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Foreground 0-15 of the text palette; the background as the program passes
// it (0-15), of which a display shows only the low three bits.
struct Colour {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    constexpr bool operator==(const Colour&) const = default;
};

struct Cell {
    std::uint8_t character = ' ';
    Colour colour{};
    constexpr bool operator==(const Cell&) const = default;
};

class Screen {
  public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;

    Screen();

    // Blanks rows 1 to 24 in the current colour, cursor to (1, 1). Row 25 is
    // left alone: only the painter writes it.
    void clearScreen();
    void setCursor(int row, int column);
    void setColour(int foreground, int background);
    // Writes from the cursor to the right; what would cross column 80 is cut.
    void printText(std::string_view text);
    // printText, then column 1 of the next row; on rows 24 and 25 the move
    // scrolls rows 1 to 24 up by one.
    void printLine(std::string_view text);

    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    Colour colour() const { return colour_; }

    // Positions count from 1, as on the screens.
    const Cell& cellAt(int row, int column) const;
    std::uint8_t byteAt(int row, int column) const { return cellAt(row, column).character; }
    Colour colourAt(int row, int column) const { return cellAt(row, column).colour; }
    // The n characters from (row, column), cut at column 80.
    std::string textAt(int row, int column, int n) const;
    std::string rowText(int row) const { return textAt(row, 1, Columns); }

    // Change tracking for displays: a bit per row written since the last
    // markPresented().
    std::uint32_t changedRows() const { return changedRows_; }
    void markPresented() { changedRows_ = 0; }

  private:
    Cell& cell(int row, int column);
    void scrollUp();

    std::array<std::array<Cell, Columns>, Rows> cells_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    Colour colour_{7, 0};
    std::uint32_t changedRows_ = (1u << Rows) - 1;
};

}  // namespace console
