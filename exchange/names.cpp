#include "exchange/names.h"

#include <cstdint>

#include "console/terminal/cp437.h"
#include "exchange/blanks.h"
#include "exchange/utf8.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"

namespace exchange {

namespace {

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

std::string utf8OfCp437(std::string_view text) {
    std::string out;
    for (const char c : text)
        console::cp437::appendUtf8(out, console::cp437::toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string cp437OfUtf8(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (isCombiningMark(character)) continue;
        if (isControl(character)) {
            out.push_back(' ');
            continue;
        }
        const auto code = console::cp437::fromUnicode(character);
        out.push_back(code ? static_cast<char>(*code) : '?');
    }
    return out;
}

std::string libraryName(std::string_view utf8Name) {
    std::string name = library::asSaved(cp437OfUtf8(trimmed(utf8Name)), true);
    constexpr auto width = static_cast<std::size_t>(decltype(library::WaypointEntry::name)::width);
    if (name.size() > width) name.resize(width);
    return name;
}

std::string gpxName(std::string_view libraryField) {
    return withoutPadding(utf8OfCp437(libraryField));
}

}  // namespace exchange
