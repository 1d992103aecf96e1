// Waypoint names between the library's code page 437 and GPX's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// A name of a GPX file as the library's 18-character name field can hold
// it: surrounding blanks dropped, in code page 437, as the library file keeps
// it, cut to 18 characters.
std::string libraryName(std::string_view utf8Name);

// A library name for GPX: its UTF-8, without the blanks that pad it.
std::string gpxName(std::string_view libraryField);

}  // namespace exchange
