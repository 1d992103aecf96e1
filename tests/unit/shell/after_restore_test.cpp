// The lines terno prints once the terminal is back: how to make a library
// when the run met the missing-library screen in a directory without one.
#include "shell/after_restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace {

namespace keys = console::keys;

// Both the case without a library and the repeat case compare with this line, so its wording must
// match the program's letter for letter.
const std::string HowToMakeALibrary =
    "no GPSWPT.DAT here: `terno-create` makes one as GPSBAK.DAT; rename it GPSWPT.DAT";

struct AfterRestore : testing_support::ProgramFixture {};

TEST_F(AfterRestore, TheMissingLibraryScreenLeavesALineOnHowToMakeOne) {
    struct Case {
        const char* name;
        // What the directory holds under the library's name, if anything.
        std::function<void(const std::filesystem::path&)> make;
        // An empty vector means that nothing at all is told.
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"no library", [](const std::filesystem::path&) {}, {HowToMakeALibrary}},
        {"a directory in its place",
         [](const std::filesystem::path& d) {
             // The lower-case name still counts as the library's, and with the name taken no line
             // is told, though the same screen appears.
             std::filesystem::create_directory(d / "gpswpt.dat");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir here;
        c.make(here.path());
        map.directory = here.path();
        keys = console::ScriptedKeys();
        keys.press(keys::Down).press(keys::Enter);
        run();
        // An empty answer would also come from a run that never got this far, so the screen is
        // checked first.
        ASSERT_EQ(textAt(11, 19, 45), "-  Could not open waypoint file GPSWPT.DAT  -");
        EXPECT_EQ(shell::linesAfterRestore(*program), c.told);
    }
}

TEST_F(AfterRestore, ARunThatNeverOpenedTheLibraryTellsNothing) {
    // Up wraps from item 1 to item 3, and without Enter nothing is opened.
    keys.press(keys::Up);
    run();
    EXPECT_EQ(shell::linesAfterRestore(*program), std::vector<std::string>{});
}

TEST_F(AfterRestore, TheLineIsToldOnceHoweverOftenTheScreenWasShown) {
    // Esc returns to item 1, so the second Down and Enter show the screen again.
    keys.press(keys::Down).press(keys::Enter).press(keys::Esc).press(keys::Down).press(keys::Enter);
    run();
    ASSERT_EQ(textAt(11, 19, 45), "-  Could not open waypoint file GPSWPT.DAT  -");
    EXPECT_EQ(shell::linesAfterRestore(*program), std::vector<std::string>{HowToMakeALibrary});
}

}  // namespace
