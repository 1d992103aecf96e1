// UTF-8 text one character at a time: everything from outside the program
// (the environment, the system, CUPS, GPX files) comes in it.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// U+FFFD, the replacement character.
inline constexpr char32_t NotUtf8 = 0xFFFD;

// C0, DEL and C1: the codes a terminal takes as commands.
inline bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The character that starts at `at`, with `at` moved past it; NotUtf8 for
// bytes that start none, with `at` moved past the lead and any of its
// continuation bytes that were there.
char32_t nextCharacter(std::string_view text, std::size_t& at);

}  // namespace console
