#include "console/terminal/cp437.h"

#include <gtest/gtest.h>

namespace console::cp437 {
namespace {

struct Glyph {
    int code;
    char32_t unicode;
    char ascii;
};

constexpr Glyph Glyphs[] = {
    {0, U' ', ' '},        {1, U'\u263A', 'o'},   {4, U'\u2666', '*'},   {16, U'\u25BA', '>'},
    {17, U'\u25C4', '<'},  {24, U'\u2191', '^'},  {25, U'\u2193', 'v'},  {65, U'A', 'A'},
    {127, U'\u2302', '^'}, {130, U'\u00E9', 'e'}, {171, U'\u00BD', '?'}, {175, U'\u00BB', '>'},
    {179, U'\u2502', '|'}, {186, U'\u2551', '|'}, {191, U'\u2510', '+'}, {196, U'\u2500', '-'},
    {197, U'\u253C', '+'}, {205, U'\u2550', '='}, {217, U'\u2518', '+'}, {219, U'\u2588', '#'},
    {220, U'\u2584', '#'}, {221, U'\u258C', '#'}, {223, U'\u2580', '#'}, {248, U'\u00B0', 'o'},
    {254, U'\u25A0', '#'},
};

TEST(Cp437, CodesShowTheirGlyphsOrAsciiStandIns) {
    for (const auto& g : Glyphs) {
        SCOPED_TRACE(g.code);
        EXPECT_EQ(toUnicode(static_cast<std::uint8_t>(g.code)), g.unicode);
        EXPECT_EQ(toAscii(static_cast<std::uint8_t>(g.code)), g.ascii);
    }
}

TEST(Cp437, EveryNonZeroCodeComesBackFromItsGlyph) {
    // Starts at 1 because code 0 shows as a space, which comes back as 32.
    for (int code = 1; code < 256; ++code) {
        auto back = fromUnicode(toUnicode(static_cast<std::uint8_t>(code)));
        // ASSERT leaves the test here, before an empty optional would be dereferenced below.
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(Cp437, CharactersOutsideThePageHaveNoCode) {
    EXPECT_FALSE(fromUnicode(U'\u20AC').has_value());
    // U+0085 is a control character whose number fits in a byte; it must not pass for code 133.
    EXPECT_FALSE(fromUnicode(U'\u0085').has_value());
    EXPECT_FALSE(fromUnicode(U'\u4E00').has_value());
}

TEST(Cp437, AsciiStandInsArePrintableAscii) {
    for (int code = 0; code < 256; ++code) {
        const char c = toAscii(static_cast<std::uint8_t>(code));
        EXPECT_GE(c, 32) << code;
        EXPECT_LE(c, 126) << code;
    }
}

TEST(Cp437, Utf8EncodingOfOneTwoAndThreeByteGlyphs) {
    std::string text;
    appendUtf8(text, U'A');
    appendUtf8(text, U'\u00B0');
    appendUtf8(text, U'\u2588');
    // One, two and three bytes, appended in call order: 41, C2 B0, E2 96 88.
    EXPECT_EQ(text, "A\xC2\xB0\xE2\x96\x88");
}

}  // namespace
}  // namespace console::cp437
