/*
 * Checks the plain text shown outside the normal screen: the request for a larger terminal, and
 * what is left of a Screen at the end. Both are built as strings, so no real terminal is needed.
 */
#include "console/terminal/terminal_text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

constexpr const char* FullRequest =
    "TERNO needs a terminal of 80x25 (80x24 will do); this one is 60x20. Please enlarge it.";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

TEST(SizeRequest, NamesBothSizesAndIsBrokenAtBlanksToTheWidth) {
    for (int width : {60, 100, 30}) {
        SCOPED_TRACE(width);
        const auto lines = sizeRequest(width, 20);
        std::string expected = FullRequest;
        // Swaps the two digits of the width and leaves the height. The sentence is 86 characters
        // long, or 87 with a width of 100, so it needs breaking at 60 and 30 but fits one line at
        // 100.
        expected.replace(expected.find("60x20"), 2, std::to_string(width));
        EXPECT_EQ(joined(lines), expected);
        for (const auto& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(width));
    }
    EXPECT_EQ(sizeRequest(100, 20).size(), 1u);
}

TEST(SizeRequest, WordsLongerThanAVeryNarrowTerminalAreCut) {
    for (const auto& line : sizeRequest(4, 10)) EXPECT_LE(line.size(), 4u) << line;
}

TEST(FarewellText, BlankScreenLeavesNothing) {
    Screen screen;
    screen.setColour(14, 9);
    screen.clearScreen();
    EXPECT_EQ(farewellText(screen, true), "");
}

TEST(FarewellText, RowsUpToTheLastNonBlankOneWithTrailingBlanksTrimmed) {
    Screen screen;
    screen.setColour(7, 9);
    screen.setCursor(1, 1);
    screen.printText("Type MANUAL for program info.");
    EXPECT_EQ(farewellText(screen, true), "Type MANUAL for program info.\n");

    screen.setCursor(3, 5);
    // The explicit length keeps the two zero codes, which are trimmed like blanks. The four blanks
    // before column 5 stay, and the empty row 2 becomes an empty line.
    screen.printText(std::string("c\0\0", 3));
    EXPECT_EQ(farewellText(screen, false), "Type MANUAL for program info.\n\n    c\n");
}

TEST(FarewellText, GlyphsInUtf8OrAsAscii) {
    Screen screen;
    screen.setCursor(2, 1);
    // Each byte is one cell, but in UTF-8 it may take two or three bytes; the ASCII form keeps one
    // character per cell.
    screen.printText("\xDB\xF8\xC4 N");
    EXPECT_EQ(rowGlyphs(screen, 2, true), "\xE2\x96\x88\xC2\xB0\xE2\x94\x80 N");
    EXPECT_EQ(rowGlyphs(screen, 2, false), "#o- N");
}

}  // namespace
}  // namespace console
