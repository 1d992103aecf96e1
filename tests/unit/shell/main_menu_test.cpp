/*
 * Drives the main menu with scripted keys and compares the drawn cells, their colours and the
 * shell's state with what is expected. Each run starts a new program on item 1, while the key
 * script carries on after the keys already used, so a test may add keys and run again. A run
 * returns true when Esc ended the program and false when the script ran out first. What shows only
 * in passing, such as an error screen, is checked by a callback placed in the script before the
 * key that leaves it.
 */
#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "support/read_only_dir.h"

namespace {

using console::Colour;
using console::Place;
namespace keys = console::keys;
using testing_support::ProgramFixture;

using testing_support::Highlighted;
using testing_support::Normal;

// The blanks around the text belong to the item and take its highlight.
struct ItemCell {
    int row, column;
    const char* text;
};
// Kept in menu order, because item n is looked up at index n - 1.
constexpr ItemCell Items[] = {{9, 35, " Monitor GPS "},
                              {11, 30, " Edit Waypoint Library "},
                              {13, 26, " Select Waypoints for Transfer "}};

using MainMenu = ProgramFixture;

TEST_F(MainMenu, FullDraw) {
    EXPECT_FALSE(run());
    for (const auto& item : Items)
        EXPECT_EQ(textAt(item.row, item.column, std::string(item.text).size()), item.text);
    EXPECT_EQ(colourAt(9, 35), Highlighted);
    // The item is 13 cells wide, columns 35 to 47, so this is its closing blank.
    EXPECT_EQ(colourAt(9, 47), Highlighted);
    EXPECT_EQ(colourAt(11, 30), Normal);
    EXPECT_EQ(textAt(17, 16, 52), "Use arrow keys to select menu item, then press Enter");
    EXPECT_EQ(textAt(16, 15, 54), std::string(54, '\xC4'));
    EXPECT_EQ(textAt(18, 15, 54), std::string(54, '\xC4'));
    // The rules cover columns 15 to 68. This cell and the one at column 69 show that they go no
    // further.
    EXPECT_EQ(textAt(16, 14, 1), " ");
    EXPECT_EQ(textAt(18, 69, 1), " ");
    EXPECT_EQ(textAt(5, 18, 11), "Esc to Exit");
    EXPECT_EQ(colourAt(25, 80), Normal);
}

struct HighlightCase {
    std::vector<console::Key> keys;
    int highlighted;
};

TEST_F(MainMenu, UpAndDownWrapBothWays) {
    // With three items Down from 3 leads to 1 and Up from 1 to 3. Left and Tab in the last case
    // move nothing.
    const HighlightCase cases[] = {
        {{}, 1},
        {{keys::Down}, 2},
        {{keys::Down, keys::Down}, 3},
        {{keys::Down, keys::Down, keys::Down}, 1},
        {{keys::Up}, 3},
        {{keys::Up, keys::Up}, 2},
        {{keys::Down, keys::Up}, 1},
        {{keys::Down, keys::Left, keys::Tab}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "keys " << c.keys.size() << " to item " << c.highlighted);
        keys = console::ScriptedKeys();
        for (auto key : c.keys) keys.press(key);
        run();
        EXPECT_EQ(program->shell.highlightedItem, c.highlighted);
        for (int item = 1; item <= 3; ++item)
            EXPECT_EQ(colourAt(Items[item - 1].row, Items[item - 1].column),
                      item == c.highlighted ? Highlighted : Normal);
        // The highlight must not stay on as the current colour, or later text would be drawn in
        // it.
        EXPECT_EQ(screen().colour(), Normal);
    }
}

TEST_F(MainMenu, AltOTogglesTheNoticeOnItemOneOnly) {
    keys.press(keys::AltO);
    run();
    const std::string notice = textAt(3, 21, 48);
    EXPECT_NE(notice.find("TERNO"), std::string::npos);
    EXPECT_TRUE(program->shell.noticeShown);
    EXPECT_EQ(colourAt(3, 21), Normal);

    // The new run starts without the notice, so the first AltO draws it and the second clears it.
    keys.press(keys::AltO).press(keys::AltO);
    run();
    EXPECT_EQ(textAt(3, 1, 80), std::string(80, ' '));
    EXPECT_FALSE(program->shell.noticeShown);

    keys.press(keys::Down).press(keys::AltO);
    run();
    EXPECT_EQ(textAt(3, 1, 80), std::string(80, ' '));
}

TEST_F(MainMenu, ANoticeSurvivesTheWrapBackToItemOneWithItsFlagCleared) {
    // Moving away clears the flag but not the row, so the text and noticeShown disagree after the
    // wrap.
    keys.press(keys::AltO).press(keys::Down).press(keys::Up);
    run();
    const std::string shown = textAt(3, 21, 48);
    EXPECT_NE(shown.find("TERNO"), std::string::npos);
    EXPECT_FALSE(program->shell.noticeShown);

    // With the flag cleared, AltO draws the same notice again instead of removing it. It takes one
    // more AltO, as in the next run, to blank the row.
    keys.press(keys::AltO).press(keys::Down).press(keys::Up).press(keys::AltO);
    run();
    EXPECT_EQ(textAt(3, 21, 48), shown);
    keys.press(keys::AltO).press(keys::Down).press(keys::Up).press(keys::AltO).press(keys::AltO);
    run();
    EXPECT_EQ(textAt(3, 1, 80), std::string(80, ' '));
}

TEST_F(MainMenu, EscOnItemOneEndsWithTheHint) {
    keys.press(keys::Esc);
    EXPECT_TRUE(run());
    EXPECT_EQ(textAt(1, 1, 29), "Type MANUAL for program info.");
    EXPECT_EQ(colourAt(1, 1), (Colour{7, 9}));
    EXPECT_EQ(textAt(2, 1, 80), std::string(80, ' '));
}

TEST_F(MainMenu, EscOnItemTwoOrThreeEndsOnABlankScreen) {
    // One Down reaches item 2 and two reach item 3.
    for (int downs : {1, 2}) {
        keys = console::ScriptedKeys();
        for (int i = 0; i < downs; ++i) keys.press(keys::Down);
        keys.press(keys::Esc);
        EXPECT_TRUE(run());
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(textAt(row, 1, 80), std::string(80, ' '));
            EXPECT_EQ(colourAt(row, 1), Normal);
        }
        // The cells are blank in the normal colour, yet the current colour left behind is a
        // different one.
        EXPECT_EQ(screen().colour(), (Colour{7, 9}));
    }
}

TEST_F(MainMenu, WithoutTheLibraryBothLibraryItemsShowTheMissingLibraryScreen) {
    for (int downs : {1, 2}) {
        keys = console::ScriptedKeys();
        for (int i = 0; i < downs; ++i) keys.press(keys::Down);
        // The letters and the second Enter must do nothing, as only Esc leaves the screen.
        keys.press(keys::Enter).type("xq").press(keys::Enter).then([&] {
            EXPECT_EQ(textAt(11, 19, 45), "-  Could not open waypoint file GPSWPT.DAT  -");
            EXPECT_EQ(textAt(12, 18, 48), "All program files must be in the same directory.");
            EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
            EXPECT_EQ(textAt(6, 18, 17), std::string(16, '\xFE') + " ");
            EXPECT_EQ(colourAt(25, 1), Normal);
            // A failed attempt must not leave this file in the directory.
            EXPECT_FALSE(dir.holds("GPTST.DAT"));
        });
        keys.press(keys::Esc);
        run();
        EXPECT_EQ(program->shell.highlightedItem, 1);
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    }
}

TEST_F(MainMenu, AWriteProtectedDiskShowsTheWriteProtectionScreen) {
    // The library exists, so what fails is the writing and not the search for it.
    testing_support::ReadOnlyDir readOnly(dir.path(), {{"GPSWPT.DAT", "1,a,b,c\r\n"}});
    if (!readOnly.ready()) GTEST_SKIP() << readOnly.why();
    for (int downs : {1, 2}) {
        keys = console::ScriptedKeys();
        for (int i = 0; i < downs; ++i) keys.press(keys::Down);
        keys.press(keys::Enter).then([&] {
            EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
            EXPECT_EQ(textAt(12, 21, 45), "Please defeat write protection and try again.");
            EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
        });
        keys.press(keys::Esc);
        run();
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    }
}

}  // namespace
