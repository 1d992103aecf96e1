/*
 * Converts text one character at a time in either direction, and replaces or drops what the page
 * cannot hold instead of failing.
 */
#include "console/terminal/cp437_text.h"

#include <cstdint>

#include "console/terminal/cp437.h"
#include "console/terminal/near_letters.h"
#include "console/terminal/utf8.h"

namespace console::cp437 {

namespace {

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

std::string toUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    // The loop has no step of its own: nextCharacter has to move `at` forward, even past malformed
    // bytes, or it never ends.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        // Tested before the lookup, which would make it "?": "e" followed by U+0301 gives "e", not
        // "e?".
        if (isCombiningMark(character)) continue;
        if (isControl(character)) {
            out.push_back(' ');
            continue;
        }
        const auto code = nearestCode(character);
        out.push_back(code ? static_cast<char>(*code) : '?');
    }
    return out;
}

}  // namespace console::cp437
