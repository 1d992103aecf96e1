/*
 * Builds the lines of a failure message and prints them cut to their area. Failure texts are
 * converted to the screen's code page before they are measured, so a byte counts as a column. Both
 * message screens draw through drawMessage and return without waiting for a key; waitForEsc is a
 * separate step.
 */
#include "console/message_screen.h"

#include <algorithm>

#include "console/frame.h"
#include "console/terminal/cp437_text.h"

namespace console {

std::size_t MessageArea::widthFrom(int column) const {
    // Both end columns count: with a last column of 70, column 10 leaves 61 characters and column
    // 71 none.
    return column > lastColumn ? 0 : static_cast<std::size_t>(lastColumn - column + 1);
}

std::string causeLine(const Failure& failure, std::size_t width) {
    std::string reason = reasonLine(failure);
    if (!failure.subject().empty()) {
        constexpr std::string_view Cut = "...";
        // The 2 is for ": ". With width 35 and a reason of 26 characters, 7 are left, so
        // "/dev/ttyS1" becomes "...tyS1".
        const std::size_t room = width > reason.size() + 2 ? width - reason.size() - 2 : 0;
        std::string subject = cp437::fromUtf8(failure.subject());
        if (subject.size() > room) {
            const std::size_t kept = room > Cut.size() ? room - Cut.size() : 0;
            subject = std::string(Cut) + subject.substr(subject.size() - kept);
        }
        reason = subject + ": " + reason;
    }
    // The dots stay even when there is no room for them, so the line can still be too long here
    // and loses its end.
    if (reason.size() > width) reason.resize(width);
    return reason;
}

std::string reasonLine(const Failure& failure) {
    return cp437::fromUtf8(failure.reason()) + ".";
}

std::string adviceLine(const Failure& failure) {
    return cp437::fromUtf8(failure.advice());
}

void drawMessage(Console& con, const MessageArea& area, const std::vector<MessageLine>& lines) {
    for (const MessageLine& line : lines)
        con.printAt(line.row, line.column, area.foreground, area.background,
                    std::string_view(line.text).substr(0, area.widthFrom(line.column)));
}

void drawFramedMessage(Console& con, bool paint, std::string_view footer,
                       const std::vector<MessageLine>& lines) {
    con.clearScreen();
    if (paint) paintScreen(con);
    drawFrame(con);
    drawFooter(con, footer);
    drawMessage(con, FramedMessage, lines);
    // Set even when `lines` is empty, so that later text comes out in the message's colours.
    con.setColour(FramedMessage.foreground, FramedMessage.background);
}

void drawPlainMessage(Console& con, const std::vector<std::string>& texts, std::string_view footer,
                      int footerRow) {
    constexpr int FirstRow = 11;
    constexpr int Column = 10;
    constexpr std::size_t FooterWidth = 40;
    std::vector<MessageLine> lines;
    int row = FirstRow;
    for (const std::string& text : texts) lines.push_back({row++, Column, text});
    const std::string dash(4, HorizontalLine);
    const std::string bar = dash + "   " + std::string(footer) + "   " + dash;
    // "Esc to Exit" makes a bar of 25 characters, padded by 15 to end at column 49. The min keeps
    // a longer bar from wrapping the unsigned subtraction.
    lines.push_back({footerRow, Column,
                     std::string(FooterWidth - std::min(bar.size(), FooterWidth), ' ') + bar});
    drawMessage(con, PlainMessage, lines);
}

void waitForEsc(Console& con) {
    // The empty body need not spin, as readKey does the idle sleeping; keys other than Esc are
    // dropped.
    while (con.readKey() != keys::Esc) {
    }
}

}  // namespace console
