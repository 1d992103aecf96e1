/*
 * Decodes UTF-8 strictly: the lead byte sets the length, and overlong forms, surrogates and values
 * past U+10FFFF come back as NotUtf8.
 */
#include "console/terminal/utf8.h"

namespace console {

char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `at` must be below text.size() on entry: the lead is read unchecked.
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
        // The byte that breaks the sequence is not consumed, so the next call takes it as a lead.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return NotUtf8;
        character = character << 6 | (byte(at++) & 0x3F);
    }
    // C0 80 decodes to 0, below its least of 0x80, so it is refused.
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return NotUtf8;
    return character;
}

}  // namespace console
