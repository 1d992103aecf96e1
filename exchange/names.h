// Waypoint names between the library's code page 437 and GPX's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// The UTF-8 of code page 437 text, each code as the screen shows it (code
// 0 as a blank).
std::string utf8OfCp437(std::string_view text);

// UTF-8 text in code page 437: a character the page lacks becomes "?", as
// does a byte that is not UTF-8; a combining mark is dropped (the page has
// only precomposed letters); control characters become blanks.
std::string cp437OfUtf8(std::string_view text);

// A name of a GPX file as the library's 18-character name field can hold
// it: surrounding blanks dropped, in code page 437, as the library file keeps
// it, cut to 18 characters.
std::string libraryName(std::string_view utf8Name);

// A library name for GPX: its UTF-8, without the blanks that pad it.
std::string gpxName(std::string_view libraryField);

}  // namespace exchange
