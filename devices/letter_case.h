// Letters in either case, as DOS names, open strings and address schemes
// take them: each byte on its own, by the C library's rule, so that the
// bytes that are not letters pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace devices {

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// Whether `a` and `b` are the same but for the case of their letters.
bool sameLetters(std::string_view a, std::string_view b);

}  // namespace devices
