// Typed letters that code page 437 lacks, as the plain letters they are
// written on: "ń" is "n", "Ł" is "L". A keyboard for Polish or Czech types
// names the page could not otherwise hold at all.
#pragma once

#include <cstdint>
#include <optional>

namespace console::cp437 {

// The code of `character` in the page, or else of its plain letter; none
// for a character with neither (a symbol, another script).
std::optional<std::uint8_t> nearestCode(char32_t character);

}  // namespace console::cp437
