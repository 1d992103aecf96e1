// Whole texts between UTF-8, in which everything from outside the program
// comes (the environment, the system's and CUPS's reasons, GPX files), and
// code page 437, which the screen's cells and the library file hold. Every
// screen that shows outside text, and every file that takes it in, goes
// through here.
#pragma once

#include <string>
#include <string_view>

namespace console::cp437 {

// UTF-8 text in code page 437: a letter the page lacks becomes its plain
// letter ("ń" is "n"), any other character it lacks "?", as does a byte that
// is not UTF-8; a combining mark is dropped (the page has
// only precomposed letters); control characters become blanks.
std::string fromUtf8(std::string_view text);

// The UTF-8 of code page 437 text, each code as the screen shows it (code
// 0 as a blank).
std::string toUtf8(std::string_view text);

}  // namespace console::cp437
