// Code page 437 on a terminal: the glyph each code shows as in Unicode, the
// plain ASCII stand-in for terminals without UTF-8, and the way back from a
// typed character to its code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace console::cp437 {

// The glyph of a code; code 0 is a blank cell.
char32_t toUnicode(std::uint8_t code);
// A printable ASCII character (32-126) that stands in for the glyph.
char toAscii(std::uint8_t code);
// The code whose glyph is `character`; none for characters outside the page.
// A blank gives 32, never 0.
std::optional<std::uint8_t> fromUnicode(char32_t character);

// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t character);

}  // namespace console::cp437
