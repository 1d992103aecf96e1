// The screens that say what went wrong: lines of text, each cut to the room
// its screen leaves it, and the wait for Esc that ends them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/flow/failure.h"
#include "console/terminal/palette.h"

namespace console {

struct MessageLine {
    int row;
    int column;
    std::string text;
};

// How far a message screen's lines may run, and their colours.
struct MessageArea {
    int lastColumn;
    int foreground;
    int background;

    // The characters a line from `column` may hold.
    std::size_t widthFrom(int column) const;
};

// Inside the standard frame, one blank short of its right bar, so that no
// system reason runs into it.
inline constexpr MessageArea FramedMessage{70, Yellow, LightBlue};

// terno-create's messages, on black without a frame: from column 10 of
// row 11, up to one column short of the screen's edge.
inline constexpr MessageArea PlainMessage{79, Yellow, Black};

// A failure's subject, reason and advice come from outside the program (the
// environment, the system, CUPS) in UTF-8; these lines show them in the
// screen's code page, a character it lacks as "?".

// "/dev/ttyS1: No such file or directory.": what failed on this machine and
// why, in at most `width` characters. A path too long for them loses its
// start, as its end names the device or file.
std::string causeLine(const Failure& failure, std::size_t width);
// "No such file or directory.": why it failed.
std::string reasonLine(const Failure& failure);
// How to put it right; empty when the failure has no advice.
std::string adviceLine(const Failure& failure);

// Each line cut to the area.
void drawMessage(Console& con, const MessageArea& area, const std::vector<MessageLine>& lines);

// The standard frame with `footer` over "Esc to Exit" and the lines inside
// it, on a cleared screen that is painted first when `paint`.
void drawFramedMessage(Console& con, bool paint, std::string_view footer,
                       const std::vector<MessageLine>& lines);

// The texts a line each from row 11 in the plain message's area, then
// `footer` ("Esc to Exit") between two short lines on `footerRow`, ending
// 40 columns from the texts' start.
void drawPlainMessage(Console& con, const std::vector<std::string>& texts, std::string_view footer,
                      int footerRow);

// Reads keys (passing poll points) until Esc.
void waitForEsc(Console& con);

}  // namespace console
