#include "console/terminal/cp437_text.h"

#include <cstdint>

#include "console/terminal/cp437.h"

namespace console::cp437 {

namespace {

constexpr char32_t NotUtf8 = 0xFFFD;

// The next character of UTF-8 text, or NotUtf8 for a byte that starts none.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int length;
    char32_t character;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, character = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, character = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, character = lead & 0x07, least = 0x10000;
    } else {
        return NotUtf8;
    }
    for (int i = 0; i < length; ++i) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return NotUtf8;
        character = character << 6 | (byte(at++) & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return NotUtf8;
    return character;
}

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string toUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (isCombiningMark(character)) continue;
        if (isControl(character)) {
            out.push_back(' ');
            continue;
        }
        const auto code = fromUnicode(character);
        out.push_back(code ? static_cast<char>(*code) : '?');
    }
    return out;
}

}  // namespace console::cp437
