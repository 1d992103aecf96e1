// Text of a fixed width, as the library's fields hold it: a shorter text is
// padded with blanks on the right, a longer one cut.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace library {

template <std::size_t Width>
class FixedText {
  public:
    static constexpr int width = static_cast<int>(Width);

    constexpr FixedText() { chars_.fill(' '); }

    constexpr void assign(std::string_view text) {
        chars_.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), Width), chars_.begin());
    }

    constexpr std::string_view text() const { return {chars_.data(), Width}; }
    // Positions count from 1, as the fields' layouts do.
    constexpr char at(int position) const { return chars_.at(position - 1); }
    constexpr void set(int position, char c) { chars_.at(position - 1) = c; }

    constexpr bool operator==(const FixedText&) const = default;

  private:
    std::array<char, Width> chars_{};
};

// A field's text without the blanks that pad it to its width: a name as the
// GPX file and the upload give it.
inline std::string withoutPadding(std::string_view field) {
    std::string text(field);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace library
