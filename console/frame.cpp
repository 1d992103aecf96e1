#include "console/frame.h"

#include <string>

namespace console {

void paintScreen(Console& con) {
    const std::string blanks(Screen::Columns, ' ');
    for (int row = 1; row <= Screen::Rows; ++row) {
        con.setCursor(row, 1);
        con.setColour(Yellow, Blue);
        con.printText(blanks);
    }
}

void drawRun(Console& con, int row, int column, int count, char character, int foreground,
             int background) {
    con.setColour(foreground, background);
    con.setCursor(row, column);
    con.printText(std::string(count, character));
}

namespace {

struct FrameStep {
    int row;
    int column;
    int count;
    bool downwards;
    char character;
    int foreground;
};

// The frame in its drawing order: the footer's underline, the two side bars
// and the four corner pieces.
constexpr FrameStep FrameSteps[] = {
    {6, 18, 11, false, Square, LightGrey},      {6, 11, 14, true, FullBlock, Yellow},
    {6, 72, 14, true, FullBlock, Yellow},       {5, 11, 5, false, LowerHalfBlock, Yellow},
    {5, 68, 5, false, LowerHalfBlock, Yellow},  {20, 11, 5, false, UpperHalfBlock, Yellow},
    {20, 68, 5, false, UpperHalfBlock, Yellow},
};

}  // namespace

void drawFrame(Console& con) {
    con.printAt(5, 18, Yellow, Blue, "Esc to Exit");
    for (const FrameStep& step : FrameSteps) {
        if (!step.downwards) {
            drawRun(con, step.row, step.column, step.count, step.character, step.foreground, Blue);
            continue;
        }
        con.setColour(step.foreground, Blue);
        for (int row = step.row; row < step.row + step.count; ++row) {
            con.setCursor(row, step.column);
            con.printText(std::string(1, step.character));
        }
    }
    con.setCursor(12, 11);
    con.setColour(Yellow, Blue);
}

void drawFooter(Console& con, std::string_view footer) {
    con.printAt(5, 18, Yellow, Blue, footer);
    drawRun(con, 6, 18, static_cast<int>(footer.size()), Square, LightGrey, Blue);
    con.setColour(Yellow, Blue);
}

}  // namespace console
