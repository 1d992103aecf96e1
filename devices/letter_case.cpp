/*
 * Changes or ignores letter case one byte at a time, working on copies so that the caller's text
 * stays as it was.
 */
#include "devices/letter_case.h"

#include <algorithm>
#include <cctype>

namespace devices {

namespace {

char lowered(char c) {
    // std::tolower is undefined for a negative char, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowered(c);
    return out;
}

bool sameLetters(std::string_view a, std::string_view b) {
    // Texts of different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowered(x) == lowered(y); });
}

}  // namespace devices
