/*
 * Makes text from a file fit to show: controls and bytes that are not UTF-8 become visible
 * escapes, and the rest is copied as it stands.
 */
#include "exchange/quoted_controls.h"

#include <cstdio>

#include "console/terminal/utf8.h"

namespace exchange {

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

}  // namespace

std::string quotedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // Moves `at` past the character, which is why the loop has no step of its own; start to at
        // are its bytes.
        const char32_t character = console::nextCharacter(text, at);
        // U+FFFD written in the file is text like any other.
        const bool notUtf8 =
            character == console::NotUtf8 && text.substr(start, at - start) != "\uFFFD";
        // Written byte by byte, so ESC becomes \x1b. The cast to unsigned char keeps a byte such
        // as 0xe9 from being widened as a negative number.
        if (notUtf8 || (character < 0x80 && console::isControl(character))) {
            for (std::size_t i = start; i < at; ++i)
                appendEscape(out, "\\x%02x", static_cast<unsigned char>(text[i]));
        } else if (console::isControl(character)) {
            appendEscape(out, "\\u%04x", static_cast<unsigned>(character));
        } else {
            out.append(text, start, at - start);
        }
    }
    return out;
}

}  // namespace exchange
