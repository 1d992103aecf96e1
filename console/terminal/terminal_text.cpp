/*
 * Turns a terminal size or a screen's cells into plain strings and sends nothing to the terminal
 * itself. farewellText builds on rowGlyphs and relies on its trimming to recognise blank rows,
 * while sizeRequest stands apart and needs only the two dimensions.
 */
#include "console/terminal/terminal_text.h"

#include <sstream>

#include "console/terminal/cp437.h"

namespace console {

std::vector<std::string> sizeRequest(int columns, int rows) {
    std::ostringstream request;
    request << "TERNO needs a terminal of 80x25 (80x24 will do); this one is " << columns << 'x'
            << rows << ". Please enlarge it.";
    // A width of 0 or less counts as 1, so that substr below still keeps something of each word.
    const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;

    std::vector<std::string> lines;
    std::istringstream words(request.str());
    std::string word;
    std::string line;
    while (words >> word) {
        // The 1 is the joining blank. At width 10, "needs a" has 7 characters and "terminal" would
        // make it 16, so a new line starts.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line.push_back(' ');
        // A word longer than the whole width loses its end, so no line exceeds it.
        line += word.substr(0, width);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string rowGlyphs(const Screen& screen, int row, bool unicode) {
    std::string text;
    // Counted in bytes, not columns: a UTF-8 glyph may take several.
    std::size_t kept = 0;
    for (int column = 1; column <= Screen::Columns; ++column) {
        const std::uint8_t code = screen.byteAt(row, column);
        if (unicode)
            cp437::appendUtf8(text, cp437::toUnicode(code));
        else
            text.push_back(cp437::toAscii(code));
        // Code 0 shows as a blank and is trimmed like one; so is 255.
        const char32_t glyph = cp437::toUnicode(code);
        // The Unicode glyph decides in ASCII mode too, so both modes trim at the same column.
        if (glyph != U' ' && glyph != U'\u00A0') kept = text.size();
    }
    text.resize(kept);
    return text;
}

std::string farewellText(const Screen& screen, bool unicode) {
    std::vector<std::string> rows;
    for (int row = 1; row <= Screen::Rows; ++row) rows.push_back(rowGlyphs(screen, row, unicode));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string text;
    for (const auto& row : rows) text += row + '\n';
    return text;
}

}  // namespace console
