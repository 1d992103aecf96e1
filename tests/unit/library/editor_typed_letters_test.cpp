// Letters typed on a terminal that code page 437 lacks, through the key
// decoder the terminal uses, into a waypoint's name: a letter with a plain
// one it is written on goes in as that letter, anything else is no key.
#include <gtest/gtest.h>

#include <string>

#include "console/terminal/key_decoder.h"
#include "editor_fixture.h"

namespace {

using library_tests::EditorFixture;

using EditorTypedLetters = EditorFixture;

// `text` as the terminal's reads hand it to the decoder, and then to the
// editor.
void typeOnTheTerminal(console::ScriptedKeys& keys, std::u32string_view text) {
    console::KeyDecoder decoder;
    for (const char32_t c : text) decoder.feedCharacter(c);
    decoder.endOfBatch();
    while (const auto key = decoder.next()) keys.press(*key);
}

TEST_F(EditorTypedLetters, ALetterThePageLacksIsStoredAsItsPlainLetter) {
    script();
    rightTo(49);
    typeOnTheTerminal(keys, U"Gdańsk Łódź");
    keys.press(console::keys::Esc);
    EXPECT_TRUE(edit());
    EXPECT_EQ(table[1].name.text(),
              "Gdansk L\xA2"
              "dz       ");
    EXPECT_EQ(testing_support::contents(dir / "GPSWPT.DAT").substr(25, 18),
              "Gdansk L\xA2"
              "dz       ");
}

TEST_F(EditorTypedLetters, ACharacterWithoutAPlainLetterIsRefused) {
    script();
    rightTo(49);
    typeOnTheTerminal(keys, U"G€");
    EXPECT_FALSE(edit());
    EXPECT_EQ(table[1].name.text(), "G                 ");
    EXPECT_EQ(markerColumn(), 50);
}

}  // namespace
