// The printed name of a parameterised case, which ctest shows after the
// test's own: cut to `room` characters, so that every name reads on one
// line of ctest's output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string caseName(std::string_view text, std::size_t room = 50) {
    if (text.size() <= room) return std::string(text);
    return std::string(text.substr(0, room - 3)) + "...";
}

}  // namespace testing_support
