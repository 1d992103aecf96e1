// The code page 437 characters the screens draw, by name, and `glyphText`
// for a fixed text that holds them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace console {

// Code 0: a blank cell in the colours it is written in.
inline constexpr char Blank = '\x00';
inline constexpr char Diamond = '\x04';
inline constexpr char RightPointer = '\x10';
inline constexpr char LeftPointer = '\x11';
inline constexpr char UpArrow = '\x18';
inline constexpr char DownArrow = '\x19';
inline constexpr char OneHalf = '\xAB';
inline constexpr char RightGuillemet = '\xAF';
inline constexpr char Degree = '\xF8';
inline constexpr char Square = '\xFE';

inline constexpr char FullBlock = '\xDB';
inline constexpr char LowerHalfBlock = '\xDC';
inline constexpr char LeftHalfBlock = '\xDD';
inline constexpr char RightHalfBlock = '\xDE';
inline constexpr char UpperHalfBlock = '\xDF';

// Box drawing, single lines.
inline constexpr char HorizontalLine = '\xC4';
inline constexpr char VerticalLine = '\xB3';
inline constexpr char UpperLeftCorner = '\xDA';
inline constexpr char UpperRightCorner = '\xBF';
inline constexpr char LowerLeftCorner = '\xC0';
inline constexpr char LowerRightCorner = '\xD9';
inline constexpr char TeeRight = '\xC3';
inline constexpr char TeeLeft = '\xB4';
inline constexpr char TeeDown = '\xC2';
inline constexpr char TeeUp = '\xC1';
inline constexpr char Cross = '\xC5';
// Box drawing with a double vertical line.
inline constexpr char DoubleVerticalLine = '\xBA';
inline constexpr char UpperRightCornerDoubleDown = '\xB7';
inline constexpr char LowerRightCornerDoubleUp = '\xBD';
inline constexpr char TeeUpDouble = '\xD0';

// One part of a glyph text: a string literal or a single glyph.
template <std::size_t N>
struct TextPart {
    constexpr TextPart(const char (&text)[N + 1]) { std::copy_n(text, N, chars); }
    constexpr TextPart(char glyph) requires(N == 1) { chars[0] = glyph; }
    char chars[N]{};
};
template <std::size_t M>
TextPart(const char (&)[M]) -> TextPart<M - 1>;
TextPart(char)->TextPart<1>;

// The characters behind a glyphText.
template <TextPart... Parts>
inline constexpr auto joinedParts = [] {
    struct Joined {
        char chars[(sizeof(Parts.chars) + ...)];
    } joined{};
    std::size_t at = 0;
    ((std::copy_n(Parts.chars, sizeof(Parts.chars), joined.chars + at), at += sizeof(Parts.chars)),
     ...);
    return joined;
}();

// The parts one after the other, held for the whole run so that a screen
// table can point at them: glyphText<"Latitude", VerticalLine>.
template <TextPart... Parts>
inline constexpr std::string_view glyphText{joinedParts<Parts...>.chars,
                                            sizeof(joinedParts<Parts...>.chars)};

}  // namespace console
