// The blanks around the text of GPX files and library fields.
#pragma once

#include <string>
#include <string_view>

#include "library/fixed_text.h"

namespace exchange {

// Without the blanks, tabs and line ends XML leaves around a value.
inline std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

using library::withoutPadding;

}  // namespace exchange
