#include "console/terminal/near_letters.h"

#include <array>
#include <string_view>

#include "console/terminal/cp437.h"

namespace console::cp437 {

namespace {

// A run of consecutive characters and the plain letter of each; '.' for
// one that has none (a ligature, a sign, a letter of its own).
struct Run {
    char32_t first;
    std::string_view letters;
};

constexpr std::array<Run, 3> Runs = {{
    // Latin-1: À to ÿ.
    {U'\u00C0',
     "AAAAAA.CEEEEIIII"
     "DNOOOOO.OUUUUY.."
     "aaaaaa.ceeeeiiii"
     "dnooooo.ouuuuy.y"},
    // Latin Extended-A: Ā to ſ.
    {U'\u0100',
     "AaAaAaCcCcCcCcDd"
     "DdEeEeEeEeEeGgGg"
     "GgGgHhHhIiIiIiIi"
     "Ii..JjKk.LlLlLlL"
     "lLlNnNnNnn..OoOo"
     "Oo..RrRrRrSsSsSs"
     "SsTtTtTtUuUuUuUu"
     "UuUuWwYyYZzZzZzs"},
    // Romanian's S and T with a comma below.
    {U'\u0218', "SsTt"},
}};

std::optional<char> plainLetter(char32_t character) {
    for (const Run& run : Runs) {
        if (character < run.first || character - run.first >= run.letters.size()) continue;
        const char letter = run.letters[character - run.first];
        if (letter != '.') return letter;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> nearestCode(char32_t character) {
    if (const auto code = fromUnicode(character)) return code;
    if (const auto letter = plainLetter(character)) return static_cast<std::uint8_t>(*letter);
    return std::nullopt;
}

}  // namespace console::cp437
