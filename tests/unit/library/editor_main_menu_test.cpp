// The editor as terno runs it from the main menu: the file written back on
// Esc, and the screens a short library and a failed save end on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_test_support.h"
#include "support/program_fixture.h"

namespace {

using library_tests::contents;
using library_tests::createdLibrary;
using library_tests::recordLine;
using testing_support::ProgramFixture;
namespace keys = console::keys;

// The keys and the checks between them are queued first and take effect only when run() plays the
// script. A check that needs the editor still open must therefore sit in a then() ahead of the
// Esc.
struct EditorFromTheMainMenu : ProgramFixture {
    // Down to "Edit Waypoint Library" and Enter.
    void enterEditor() { keys.press(keys::Down).press(keys::Enter); }
};

TEST_F(EditorFromTheMainMenu, EscWritesTheLibraryBackAndShowsTheMenu) {
    dir.write("GPSWPT.DAT", createdLibrary());
    enterEditor();
    keys.press(keys::Up).type("45");
    keys.then([&] {
        EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
        EXPECT_TRUE(dir.holds("GPTST.DAT"));
    });
    keys.press(keys::Esc);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    std::string expected = createdLibrary();
    expected.replace(499 * 45, 45, recordLine(500, "4500.000N"));
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), expected);
    // The library keeps its upper-case name; the scratch file is gone.
    EXPECT_EQ(testing_support::fileNames(dir.path()),
              (std::vector<std::string>{library_tests::LibraryLock, "GPSWPT.DAT"}));
    EXPECT_EQ(program->waypoints[500].latitude.text(), "4500.000N");
}

TEST_F(EditorFromTheMainMenu, AShortLibrarySaysSoAndIsLeftAsItIs) {
    const std::string shortLibrary = createdLibrary(499);
    dir.write("GPSWPT.DAT", shortLibrary);
    enterEditor();
    keys.then([&] {
        EXPECT_EQ(textAt(11, 21, 47), "GPSWPT.DAT holds only 499 of its 500 waypoints.");
        EXPECT_EQ(textAt(12, 21, 27), "The file was left as it is.");
        EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
    });
    // The message stays up until a key is pressed; Esc then leads to the main menu as it does from
    // the editor.
    keys.press(keys::Esc);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), shortLibrary);
}

TEST_F(EditorFromTheMainMenu, ASaveOnADiskTurnedReadOnlyEndsOnTheWriteProtectionScreen) {
    const auto where = dir / "disk";
    library_tests::SmallDisk disk(where, "256k");
    if (!disk.whyNotReadOnly().empty()) GTEST_SKIP() << disk.whyNotReadOnly();
    map.directory = where;
    std::ofstream(where / "GPSWPT.DAT", std::ios::binary) << createdLibrary();
    enterEditor();
    keys.type("12").then([&] { ASSERT_TRUE(disk.makeReadOnly()); });
    keys.press(keys::F2).then([&] {
        EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
        EXPECT_EQ(textAt(12, 21, 45), "Please defeat write protection and try again.");
    });
    keys.press(keys::Esc);
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
    EXPECT_EQ(contents(where / "GPSWPT.DAT"), createdLibrary());
    // The scratch file stays on the read-only disk; nothing half written.
    EXPECT_EQ(testing_support::fileNames(where),
              (std::vector<std::string>{library_tests::LibraryLock, "GPSWPT.DAT", "GPTST.DAT"}));
}

}  // namespace
