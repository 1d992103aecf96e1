/*
 * Converts names both ways, dropping surrounding blanks, which in a library field are only
 * padding.
 */
#include "exchange/names.h"

#include "console/terminal/cp437_text.h"
#include "exchange/blanks.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"

namespace exchange {

std::string libraryName(std::string_view utf8Name) {
    std::string name = library::asSaved(console::cp437::fromUtf8(trimmed(utf8Name)), true);
    constexpr auto width = static_cast<std::size_t>(decltype(library::WaypointEntry::name)::width);
    // Cut after the conversion, when a character is one byte: cutting the UTF-8 could split a
    // character or count "Î" as two.
    if (name.size() > width) name.resize(width);
    return name;
}

std::string gpxName(std::string_view libraryField) {
    return withoutPadding(console::cp437::toUtf8(libraryField));
}

}  // namespace exchange
