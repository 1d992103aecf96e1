// Names between code page 437 and UTF-8: what the page lacks, what the
// library file cannot keep, the cut at 18 characters.
#include "exchange/names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.h"

namespace exchange {
namespace {

struct NameCase {
    const char* utf8;
    const char* library;  // code page 437
};

// The UTF-8 side, bytes beyond printable ASCII as \xNN, with its length in
// bytes, which tells apart the long ones that share their start.
void PrintTo(const NameCase& c, std::ostream* out) {
    static const char* const Hex = "0123456789ABCDEF";
    std::string shown = "\"";
    std::size_t bytes = 0;
    for (const char* at = c.utf8; *at != '\0'; ++at, ++bytes) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += *at;
        } else {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xF];
        }
    }
    shown += '"';
    *out << testing_support::caseName(shown, 48) << " (" << bytes << " bytes)";
}

class LibraryNames : public testing::TestWithParam<NameCase> {};

TEST_P(LibraryNames, FitTheField) {
    EXPECT_EQ(libraryName(GetParam().utf8), GetParam().library);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LibraryNames,
    testing::Values(
        NameCase{"NEEDLES FAIRWAY", "NEEDLES FAIRWAY"}, NameCase{"  padded  ", "padded"},
        NameCase{"Café Ébène",
                 "Caf\x82 \x90"
                 "b\x8ane"},
        NameCase{"Straße",
                 "Stra\xe1"
                 "e"},
        NameCase{"½ mile ░", "\xab mile \xb0"},
        // The glyphs of control codes are codes the file cannot
        // keep where they end a field or a line.
        NameCase{"A→B♪C◙D", "A B C D"}, NameCase{"○TAB", "TAB"},
        NameCase{"Bay, \"North\"", "Bay   North "}, NameCase{"tab\there", "tab here"},
        // A letter the page lacks is its plain letter.
        NameCase{"Łódź",
                 "L\xa2"
                 "dz"},
        NameCase{"Gdańsk", "Gdansk"},
        // Combining marks are dropped: the page's letters are precomposed.
        NameCase{"Cafe\xcc\x81", "Cafe"}, NameCase{"⚓ Anchor 🧭", "? Anchor ?"},
        NameCase{"bad \xff\xfe utf8", "bad ?? utf8"},
        NameCase{"A name of thirty characters..", "A name of thirty c"},
        NameCase{"ééééééééééééééééééééé",
                 "\x82\x82\x82\x82\x82\x82\x82\x82\x82"
                 "\x82\x82\x82\x82\x82\x82\x82\x82\x82"},
        NameCase{"🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭🧭",
                 "??????????????????"}));

TEST(GpxNames, DropThePaddingAndShowTheGlyphs) {
    EXPECT_EQ(gpxName("NAB TOWER         "), "NAB TOWER");
    EXPECT_EQ(gpxName("Caf\x82 \x01         "), "Café ☺");
    EXPECT_EQ(gpxName("                  "), "");
}

}  // namespace
}  // namespace exchange
