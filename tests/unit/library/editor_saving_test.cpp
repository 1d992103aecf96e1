// F1, F2 and Esc in the editor: the help lines, saves that go on editing,
// and the way out that saves, closes and removes the scratch file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace {

using console::Colour;
using namespace library_tests;
namespace keys = console::keys;

using EditorSaving = EditorFixture;

// Scripts keys into the editor, runs it with edit() and then compares the file's bytes, its inode
// and the screen. edit() comes back true when Esc ended the editor and false when the script
// merely ran out, which leaves the editor's screen up for checking. An unchanged inode stands for
// a file that no save has replaced. Steps given to then() run between two keys, while the editor
// is still open.
std::vector<std::string> rows(const console::Screen& screen) {
    std::vector<std::string> all;
    for (int row = 1; row <= 25; ++row) all.push_back(screen.rowText(row));
    return all;
}

TEST_F(EditorSaving, F1HidesAndShowsTheHelpLines) {
    keys.press(keys::F1).then([&] {
        for (int row = 15; row <= 18; ++row) EXPECT_EQ(textAt(row, 16, 53), std::string(53, ' '));
    });
    keys.press(keys::F1);
    EXPECT_FALSE(edit());
    EXPECT_EQ(textAt(15, 16, 44), "N/S, E/W keys toggle North/South, East/West.");
    EXPECT_EQ(textAt(18, 16, 50), "Ins key inserts character while in the Name field.");
    EXPECT_EQ(colourAt(18, 16), (Colour{7, 9}));
    // The help is drawn in 7 on 9, so the current colour has to be put back afterwards.
    EXPECT_EQ(screen().colour(), testing_support::Normal);
}

TEST_F(EditorSaving, F2SavesEachTimeAndLeavesTheScreenAndTheWaypoint) {
    ino_t first = 0;
    std::vector<std::string> shown;
    goTo(137);
    // Right passes the first latitude digit, so 12 lands on the second and third: 0000.000N
    // becomes 0120.000N.
    keys.press(keys::Right).type("12");
    keys.press(keys::F2).then([&] {
        first = inodeOf(dir / "GPSWPT.DAT");
        shown = rows(screen());
    });
    // Nothing changed since the last save: the file is left as it is.
    keys.press(keys::F2).then([&] {
        EXPECT_EQ(inodeOf(dir / "GPSWPT.DAT"), first);
        EXPECT_EQ(rows(screen()), shown);
    });
    EXPECT_FALSE(edit());
    EXPECT_EQ(textAt(12, 18, 3), "137");
    // From column 24, one step right and two typed digits make 27; neither F2 moved it.
    EXPECT_EQ(markerColumn(), 27);
    std::string expected = createdLibrary();
    expected.replace(136 * 45, 45, recordLine(137, "0120.000N"));
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), expected);
    // The script ended without Esc, so the scratch file is still there.
    EXPECT_TRUE(dir.holds("GPTST.DAT"));
}

// An idle editor's Esc must not put the old library back over another
// tool's change: what was loaded is not written again.
TEST_F(EditorSaving, EscRightAfterTheStartLeavesTheFileAsItIs) {
    const ino_t before = inodeOf(dir / "GPSWPT.DAT");
    keys.press(keys::Esc);
    EXPECT_TRUE(edit());
    EXPECT_EQ(inodeOf(dir / "GPSWPT.DAT"), before);
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), createdLibrary());
    EXPECT_FALSE(dir.holds("GPTST.DAT"));
    EXPECT_EQ(screen().cursorRow(), 11);
    EXPECT_EQ(screen().cursorColumn(), 11);
    EXPECT_EQ(screen().colour(), testing_support::Normal);
}

TEST_F(EditorSaving, AnIdleEditorKeepsAChangeMadeMeanwhile) {
    std::string changed = createdLibrary();
    changed.replace(0, 45, recordLine(1, "4917.160N"));
    // Runs after the editor has loaded the library, so its table now differs from the file.
    keys.then([&] { dir.write("GPSWPT.DAT", changed); });
    for (const console::Key save : {keys::F2, keys::Esc}) keys.press(save);
    EXPECT_TRUE(edit());
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), changed);
}

TEST_F(EditorSaving, EscWritesTheEditsInTheFileFormat) {
    // The digits skip the decimal point. Left goes back onto the E of HOME and Del takes it out,
    // leaving HOM.
    keys.type("4917160n").type("12310640w").type("HOME").press(keys::Left).press(keys::Del);
    // Down starts record 2 at its first latitude digit, so two steps right put the 3 on the third:
    // 0030.000N.
    keys.press(keys::Down).press(keys::Right).press(keys::Right).type("3");
    keys.press(keys::Esc);
    EXPECT_TRUE(edit());
    std::string expected = createdLibrary();
    // Del closes the gap with a zero byte at the end of the 18-character name: 3 letters, 14
    // blanks and the zero.
    expected.replace(0, 90,
                     recordLine(1, "4917.160N", "12310.640W", "HOM" + std::string(14, ' ') + '\0') +
                         recordLine(2, "0030.000N"));
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), expected);
}

TEST_F(EditorSaving, TernoCreateSavesGpsbakAndEndsOnAClearedScreen) {
    dir.write("GPSBAK.DAT", createdLibrary());
    const std::string terno = recordLine(1, "1111.111N") + createdLibrary().substr(45);
    dir.write("GPSWPT.DAT", terno);
    // F2 leaves the cursor on the third digit, so the 3 typed after it makes 2230.000N out of
    // 2200.000N.
    keys.type("22").press(keys::F2).type("3").press(keys::Esc);
    EXPECT_TRUE(edit(library::CreationEditor));
    EXPECT_EQ(contents(dir / "GPSBAK.DAT"),
              recordLine(1, "2230.000N") + createdLibrary().substr(45));
    // GPSWPT.DAT starts with a latitude of its own, so a save to the wrong file would show.
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), terno);
    EXPECT_FALSE(dir.holds("GPTST.DAT"));
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(textAt(row, 1, 80), std::string(80, ' '));
    EXPECT_EQ(screen().colour(), (Colour{7, 0}));
    EXPECT_EQ(screen().cursorRow(), 1);
    EXPECT_EQ(screen().cursorColumn(), 1);
}

}  // namespace
